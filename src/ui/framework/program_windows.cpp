#include "framework/program_windows.h"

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
#include <type_traits>

namespace velisto {

template <typename Window>
Window *ProgramWindows::create(SharedState &state, Dialogs &dialogs)
{
    auto window = std::make_unique<Window>(state, dialogs, m_registry);
    Window *created = window.get();
    m_windows.push_back(std::move(window));
    if constexpr (std::is_base_of_v<ProtocolWindow, Window>)
        m_registry.protocolWindows.push_back(created);
    return created;
}

ProgramWindows::ProgramWindows(SharedState &state, Dialogs &dialogs, const QString &dataRoot)
{
    state.AppDir = dataRoot;
    // Saves that a crash or a power cut interrupted are put right before
    // anything is read.
    recoverInterruptedSaves(QDir(dataRoot).filePath(QStringLiteral("data")));
    recoverInterruptedSaves(auraEvalFolder(dataRoot));
    m_registry.Form1 = create<TForm1>(state, dialogs);
    create<TForm3>(state, dialogs);
    create<TForm4>(state, dialogs);
    create<TForm5>(state, dialogs);
    create<TForm6>(state, dialogs);
    create<TForm7>(state, dialogs);
    create<TForm2>(state, dialogs);
    m_registry.FormHilfe = create<TFormHilfe>(state, dialogs);
    // After the photo window, whose child it is while the user chooses: it
    // goes first when the windows end.
    create<CropWindow>(state, dialogs);
}

void ProgramWindows::adopt(std::unique_ptr<ProtocolWindow> window)
{
    m_registry.protocolWindows.push_back(window.get());
    m_windows.push_back(std::move(window));
}

ProgramWindows::~ProgramWindows()
{
    // The registry must not point at destroyed windows while the others go.
    m_registry = WindowRegistry{};
    while (!m_windows.empty())
        m_windows.pop_back();
}

} // namespace velisto
