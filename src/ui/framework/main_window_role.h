#pragma once
// What the framework needs of the main window (TForm1), which implements it:
// the window that every other window blocks while it is in use, and that
// loads the help texts into the help window.
#include "framework/program_window.h"

#include <cstdint>

namespace velisto {

class MainWindowRole : public ProgramWindow {
    Q_OBJECT
public:
    // Replaces the help window's text by help text n (1..7); does not show
    // the help window.
    virtual void GetHilfeText(std::uint8_t n) = 0;
    // Another window is in use: stop the colour field and take no input.
    virtual void suspendForOtherWindow() = 0;
    // No other window is in use any more: take input again and become the
    // active window (whose FormActivate then restarts the colour field).
    virtual void resumeAfterOtherWindow() = 0;

protected:
    using ProgramWindow::ProgramWindow;
};

} // namespace velisto
