#include "program_windows.h"

#include "colour_chooser_window.h"
#include "comparison_window.h"
#include "crop_window.h"
#include "evaluation_window.h"
#include "help_window.h"
#include "main_window.h"
#include "photo_window.h"
#include "question_set_editor_window.h"
#include "questionnaire_window.h"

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

ProgramWindows::ProgramWindows(SharedState &state, Dialogs &dialogs)
{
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

ProgramWindows::~ProgramWindows()
{
    // The registry must not point at destroyed windows while the others go.
    m_registry = WindowRegistry{};
    while (!m_windows.empty())
        m_windows.pop_back();
}

} // namespace velisto
