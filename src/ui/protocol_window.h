#pragma once
// The windows opened from the main window (TForm2..TForm7): while one is in
// use the main window is disabled and its animation stopped; closing it
// hides the help window and gives the main window back, unless the window
// hands over to a successor (ReleaseMain = 0).
#include "program_window.h"

#include <cstdint>

namespace velisto {

class ProtocolWindow : public ProgramWindow {
    Q_OBJECT
public:
    // 1: closing this window re-enables the main window; 0: a successor
    // takes over and the main window stays disabled.
    std::uint8_t ReleaseMain = 1;

    // Each activation: disable the main window and stop its animation; then,
    // only when FreshOpen is 1, clear it, set ReleaseMain to 1 and run
    // PrepareFreshOpening. A window with more to do each time overrides this
    // and uses disableMainWindow() and takeFreshOpen().
    void FormActivate() override;

    // Closing: hide the help window; if ReleaseMain is 1, enable the main
    // window and hand it the activation.
    virtual void FormClose();

protected:
    ProtocolWindow(SharedState &state, Dialogs &dialogs, WindowRegistry &windows, const QString &objectName,
                   const QString &caption, const QSize &clientSize);

    // The one-time preparation of a fresh opening.
    virtual void PrepareFreshOpening() {}

    void disableMainWindow();
    // True, clearing the flag, when FreshOpen was 1.
    bool takeFreshOpen();

    void closeEvent(QCloseEvent *event) override;
};

} // namespace velisto
