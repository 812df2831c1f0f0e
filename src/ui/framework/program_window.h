#pragma once
// What every window of the program shares: the shared state, the dialogs,
// the registry of windows, FormActivate run each time the window becomes the
// active window, and the building blocks of its controls (buttons with their
// font, place and anchors, handlers run inside the default error handler,
// the dark text box, the full-screen toggle).
#include "framework/anchors.h"
#include "framework/command_guard.h"

#include <QWidget>
#include <initializer_list>

class QFrame;
class QPlainTextEdit;
class QPushButton;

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
    // designClient: the client size the controls' places are given for.
    ProgramWindow(SharedState &state, Dialogs &dialogs, WindowRegistry &windows, const QSize &designClient);

    bool event(QEvent *event) override;
    // Return presses the focused push or tool button, as Space does (Qt
    // leaves that to a dialog's default button). A window where Return has
    // a meaning of its own takes it first.
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // FormActivate inside the default error handler.
    void runFormActivate();
    void setBackgroundColour(const QColor &colour);

    // A push button in the program's font, placed and anchored in parent
    // (the window itself when parent is null).
    QPushButton *addButton(const char *name, const QString &caption, const QRect &place, Anchors anchors,
                           int pixelSize = 11, bool bold = false, QWidget *parent = nullptr);
    // Names, places and anchors a control already created in its parent.
    template <typename Control>
    Control *placeControl(Control *control, const char *name, const QRect &place, Anchors anchors)
    {
        control->setObjectName(QLatin1String(name));
        m_anchors.add(control, place, anchors);
        return control;
    }
    // A black panel with an inner bevel of the given width.
    enum class Bevel { Lowered, Raised };
    QFrame *addBlackPanel(const char *name, const QRect &place, Anchors anchors, Bevel bevel, int bevelWidth);
    // A text box of light text on black, in the program's font.
    QPlainTextEdit *addDarkTextBox(const char *name, const QRect &place, const QColor &textColour,
                                   Anchors anchors = AnchorLeft | AnchorTop);
    // The same for a box already created in this window (a kind of box
    // that takes only some characters).
    QPlainTextEdit *placeDarkTextBox(QPlainTextEdit *box, const char *name, const QRect &place,
                                     const QColor &textColour, Anchors anchors = AnchorLeft | AnchorTop);

    // A handler of this window as a slot that runs it inside the default
    // error handler: connect(Button1, &QPushButton::clicked, this, command(&TForm5::Button1Click)).
    // A handler's arguments are the signal's first ones (a click position).
    template <typename Window, typename... Args>
    auto command(void (Window::*handler)(Args...))
    {
        return [this, handler](Args... args) {
            runCommand(this, m_dialogs, [&] { (static_cast<Window *>(this)->*handler)(args...); });
        };
    }

    // Keyboard focus moves through the controls in this order.
    void setTabOrderChain(std::initializer_list<QWidget *> controls);

    // Escape does what the window's close box does.
    void closeOnEscape();

    // The "Vollbildschirm" / "Normale Größe" toggle: full screen without a
    // border, or back to the normal outer size, centred; the button's
    // caption tells the mode.
    void toggleFullScreen(QPushButton *button, const QSize &normalOuterSize);

    SharedState &m_state;
    Dialogs &m_dialogs;
    WindowRegistry &m_windows;
    AnchorKeeper m_anchors;

private:
    bool m_inFormActivate = false;
    // Set when a box shown by FormActivate took the activation: coming back
    // from that box must not run FormActivate (and show the box) again.
    bool m_returnFromOwnBox = false;
};

} // namespace velisto
