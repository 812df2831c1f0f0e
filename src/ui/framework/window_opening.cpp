/*
 * Opens a window in a fixed order: the fresh-opening flag and the help text are in place before
 * showAndActivate() runs, so code reacting to the showing finds both.
 */
#include "framework/window_opening.h"

#include "base/shared_state.h"
#include "framework/window_registry.h"
#include "windows/help_window.h"
#include "windows/main_window.h"

namespace velisto {

void openWindow(SharedState &state, WindowRegistry &windows, ProgramWindow &target, std::uint8_t helpNumber,
                const QString &helpCaption)
{
    state.FreshOpen = 1;
    windows.Form1->GetHilfeText(helpNumber);
    windows.FormHilfe->setCaption(helpCaption);
    target.showAndActivate();
}

} // namespace velisto
