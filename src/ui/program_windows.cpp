#include "program_windows.h"

#include "colour_chooser_window.h"
#include "comparison_window.h"
#include "evaluation_window.h"
#include "help_window.h"
#include "main_window.h"
#include "photo_window.h"
#include "question_set_editor_window.h"
#include "questionnaire_window.h"

namespace velisto {
namespace {

template <typename Window>
Window *create(std::vector<std::unique_ptr<QWidget>> &windows, SharedState &state, Dialogs &dialogs,
               WindowRegistry &registry)
{
    auto window = std::make_unique<Window>(state, dialogs, registry);
    Window *created = window.get();
    windows.push_back(std::move(window));
    return created;
}

} // namespace

ProgramWindows::ProgramWindows(SharedState &state, Dialogs &dialogs)
{
    m_registry.Form1 = create<TForm1>(m_windows, state, dialogs, m_registry);
    m_registry.Form3 = create<TForm3>(m_windows, state, dialogs, m_registry);
    m_registry.Form4 = create<TForm4>(m_windows, state, dialogs, m_registry);
    m_registry.Form5 = create<TForm5>(m_windows, state, dialogs, m_registry);
    m_registry.Form6 = create<TForm6>(m_windows, state, dialogs, m_registry);
    m_registry.Form7 = create<TForm7>(m_windows, state, dialogs, m_registry);
    m_registry.Form2 = create<TForm2>(m_windows, state, dialogs, m_registry);
    m_registry.FormHilfe = create<TFormHilfe>(m_windows, state, dialogs, m_registry);
}

ProgramWindows::~ProgramWindows()
{
    // The registry must not point at destroyed windows while the others go.
    m_registry = WindowRegistry{};
    while (!m_windows.empty())
        m_windows.pop_back();
}

} // namespace velisto
