#pragma once
// The windows opened from the main window or over another window in use
// (TForm2..TForm7, the history window) and the photo window's crop step
// (CropWindow): while one is in use the main window is disabled and its
// animation stopped; closing one hides the help window and gives the
// activation back to the window it was opened from (the main window, which
// then takes input again, when it was the last one), unless the window hands
// over to a successor (ReleaseMain = 0). CropWindow overrides FormClose and
// gives nothing back.
#include "framework/program_window.h"

#include <cstdint>

namespace velisto {

class ProtocolWindow : public ProgramWindow {
    Q_OBJECT
public:
    // 1: closing this window re-enables the main window; 0: a successor
    // takes over and the main window stays disabled.
    std::uint8_t ReleaseMain = 1;

    // Each activation, the same for every protocol window: disable the main
    // window and stop its animation, run PrepareEachActivation; then, only
    // when FreshOpen is 1 (and the window takes it), clear it, set
    // ReleaseMain to 1 and run PrepareFreshOpening. Safe to run twice.
    void FormActivate() final;

    // Closing: hide the help window; if ReleaseMain is 1, hand the
    // activation back to the window this one was opened from, or enable the
    // main window and hand it the activation when no other window is in use.
    virtual void FormClose();

protected:
    ProtocolWindow(SharedState &state, Dialogs &dialogs, WindowRegistry &windows, const QString &objectName,
                   const QString &caption, const QSize &clientSize);

    // What the window redoes on every activation (colours, reloaded texts).
    virtual void PrepareEachActivation() {}
    // The one-time preparation of a fresh opening.
    virtual void PrepareFreshOpening() {}
    // False while FreshOpen belongs to the successor this window is handing
    // over to: a late activation must then not prepare this window anew.
    virtual bool takesFreshOpening() const { return true; }

    void closeEvent(QCloseEvent *event) override;
};

} // namespace velisto
