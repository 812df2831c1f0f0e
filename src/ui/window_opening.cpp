/*
 * Opens a window afresh: FreshOpen and the help text are set first, because showAndActivate runs
 * the target's FormActivate before it returns.
 */
#include "window_opening.h"

#include "help_window.h"
#include "main_window.h"
#include "shared_state.h"
#include "window_registry.h"

namespace velisto {

void openWindow(SharedState &state, WindowRegistry &windows, ProgramWindow &target, std::uint8_t helpNumber,
                const QString &helpCaption)
{
    state.FreshOpen = 1;
    windows.Form1->GetHilfeText(helpNumber);
    windows.FormHilfe->setWindowTitle(helpCaption);
    target.showAndActivate();
}

} // namespace velisto
