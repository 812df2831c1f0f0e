/*
 * Sets FreshOpen and loads the help before showing the target, because showAndActivate runs
 * FormActivate before it returns, and a ProtocolWindow reads and clears the flag there.
 */
#include "framework/window_opening.h"

#include "base/shared_state.h"
#include "framework/help_window_role.h"
#include "framework/main_window_role.h"
#include "framework/program_window.h"
#include "framework/window_registry.h"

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
