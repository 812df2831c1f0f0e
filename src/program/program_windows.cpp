#include "program/program_windows.h"

#include "base/data_root.h"
#include "base/shared_state.h"
#include "files/save_recovery.h"
#include "photo/crop_window.h"
#include "photo/photo_window.h"
#include "windows/colour_chooser_window.h"
#include "windows/comparison_window.h"
#include "windows/evaluation_window.h"
#include "windows/help_window.h"
#include "windows/main_window.h"
#include "windows/question_set_editor_window.h"
#include "windows/questionnaire_window.h"

#include <QDir>

namespace velisto {

ProgramWindows::ProgramWindows(SharedState &state, Dialogs &dialogs, const QString &dataRoot)
    : m_dialogs(dialogs, &m_registry)
{
    state.AppDir = dataRoot;
    // Saves that a crash or a power cut interrupted are put right before
    // anything is read; the user learns what that changed.
    state.Notices.add(recoverInterruptedSaves(QDir(dataRoot).filePath(QStringLiteral("data"))));
    state.Notices.add(recoverInterruptedSaves(auraEvalFolder(dataRoot)));
    m_registry.Form1 = &add<TForm1>(state);
    add<TForm3>(state);
    add<TForm4>(state);
    add<TForm5>(state);
    add<TForm6>(state);
    add<TForm7>(state);
    add<TForm2>(state);
    m_registry.FormHilfe = &add<TFormHilfe>(state);
    // After the photo window, whose child it is while the user chooses: it
    // goes first when the windows end.
    add<CropWindow>(state);
}

void ProgramWindows::showStartupNotices(SharedState &state)
{
    if (!state.Notices.isEmpty())
        m_dialogs.information(m_registry.Form1, state.Notices.takeMessage());
}

ProgramWindows::~ProgramWindows()
{
    // The registry must not point at destroyed windows while the others go.
    m_registry = WindowRegistry{};
    while (!m_windows.empty())
        m_windows.pop_back();
}

} // namespace velisto
