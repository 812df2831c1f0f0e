#include "framework/window_registry.h"

#include "framework/main_window_role.h"

#include <algorithm>

namespace velisto {

void WindowRegistry::windowShown(ProgramWindow &window)
{
    if (&window == Form1)
        return;
    windowHidden(window);
    m_inUse.push_back(&window);
}

void WindowRegistry::windowHidden(const ProgramWindow &window) { std::erase(m_inUse, &window); }

ProgramWindow *WindowRegistry::windowInUse() const { return m_inUse.empty() ? nullptr : m_inUse.back(); }

void WindowRegistry::handActivationBack(const ProgramWindow &leaving)
{
    windowHidden(leaving);
    // Qt hands the activation back to no window by itself: the window below
    // takes it (and runs its FormActivate at once, as every opening does).
    if (ProgramWindow *below = windowInUse())
        below->showAndActivate();
    else
        Form1->resumeAfterOtherWindow();
}

} // namespace velisto
