#pragma once
// What every window of the program shares: the shared state, the dialogs,
// the registry of windows, and FormActivate run each time the window becomes
// the active window, inside the default error handler.
#include <QWidget>

namespace velisto {

struct SharedState;
struct WindowRegistry;
class Dialogs;

class ProgramWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the window, raises and activates it, and runs its FormActivate
    // at once, as showing a window does: what the opener does next (setting
    // the caption, drawing colours) comes after the preparation. Qt's own
    // activation event follows later and runs FormActivate again, which
    // every FormActivate must therefore bear.
    void showAndActivate();

    // The work done each time the window becomes the active window.
    virtual void FormActivate() = 0;

protected:
    ProgramWindow(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    bool event(QEvent *event) override;
    // FormActivate inside the default error handler.
    void runFormActivate();
    void setBackgroundColour(const QColor &colour);

    SharedState &m_state;
    Dialogs &m_dialogs;
    WindowRegistry &m_windows;

private:
    bool m_inFormActivate = false;
    // Set when a box shown by FormActivate took the activation: coming back
    // from that box must not run FormActivate (and show the box) again.
    bool m_returnFromOwnBox = false;
};

} // namespace velisto
