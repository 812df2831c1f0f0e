/*
 * Finds the window in use by taking the first visible one in creation order.
 */
#include "framework/window_registry.h"

#include "framework/protocol_window.h"

namespace velisto {

ProgramWindow *WindowRegistry::windowInUse() const
{
    for (ProtocolWindow *window : protocolWindows)
        if (window->isVisible())
            return window;
    return nullptr;
}

} // namespace velisto
