#include "framework/program_window.h"

#include "framework/control_colours.h"
#include "framework/program_font.h"
#include "framework/window_geometry.h"
#include "framework/window_registry.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace velisto {

// designClient goes only to the anchors; giving the window its actual size is left to the derived
// class.
ProgramWindow::ProgramWindow(SharedState &state, Dialogs &dialogs, WindowRegistry &windows, const QSize &designClient)
    : QWidget(nullptr), m_state(state), m_dialogs(dialogs), m_windows(windows), m_anchors(designClient)
{
}

void ProgramWindow::showAndActivate()
{
    // Shown again while it is open (the help window from another "?"), it
    // comes to the top of the windows in use as well.
    m_windows.windowShown(*this);
    show();
    raise();
    // Qt does not activate a shown window by itself on every platform.
    activateWindow();
    runFormActivate();
}

void ProgramWindow::setBackgroundColour(const QColor &colour)
{
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, colour);
}

// place is relative to the parent, so a button in a panel needs that panel registered first.
QPushButton *ProgramWindow::addButton(const char *name, const QString &caption, const QRect &place, Anchors anchors,
                                      int pixelSize, bool bold, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent ? parent : this);
    button->setFont(programFont(pixelSize, bold));
    // The window's own background colour (red when the settings are
    // missing) is not the buttons' rim.
    setColour(button, QPalette::Window, QApplication::palette().color(QPalette::Window));
    return placeControl(button, name, place, anchors);
}

QFrame *ProgramWindow::addBlackPanel(const char *name, const QRect &place, Anchors anchors, Bevel bevel, int bevelWidth)
{
    auto *panel = placeControl(new QFrame(this), name, place, anchors);
    panel->setFrameStyle(QFrame::Panel | (bevel == Bevel::Lowered ? QFrame::Sunken : QFrame::Raised));
    panel->setLineWidth(bevelWidth);
    // A child widget does not fill its own background by default, so without this the black would
    // not show.
    panel->setAutoFillBackground(true);
    setColour(panel, QPalette::Window, Qt::black);
    return panel;
}

QPlainTextEdit *ProgramWindow::addDarkTextBox(const char *name, const QRect &place, const QColor &textColour,
                                              Anchors anchors)
{
    return placeDarkTextBox(new QPlainTextEdit(this), name, place, textColour, anchors);
}

// Does not reparent the box: it needs its parent already, because the anchors read the parent's
// size.
QPlainTextEdit *ProgramWindow::placeDarkTextBox(QPlainTextEdit *box, const char *name, const QRect &place,
                                                const QColor &textColour, Anchors anchors)
{
    box->setFrameStyle(QFrame::NoFrame);
    box->setFont(programFont(11));
    setColour(box, QPalette::Base, Qt::black);
    setColour(box, QPalette::Text, textColour);
    // A scroll bar, where the text overflows, is dark like the box.
    box->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: black; width: 12px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #5a5a5a; min-height: 16px; border-radius: 4px; margin: 1px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    return placeControl(box, name, place, anchors);
}

void ProgramWindow::setTabOrderChain(std::initializer_list<QWidget *> controls)
{
    // Links neighbours in pairs: for A, B, C first A to B, then B to C. An empty list or a single
    // control changes nothing.
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
}

void ProgramWindow::closeOnEscape()
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    // close() sends a close event, so a derived window's closeEvent runs for Escape too.
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void ProgramWindow::toggleFullScreen(QPushButton *button, const QSize &normalOuterSize)
{
    // The mode is asked of the window each time, so no separate flag has to be kept in step. The
    // caption set is that of the size the next click leads to.
    if (!isFullScreenMode(this)) {
        enterFullScreen(this);
        button->setText(normalSizeCaption());
    } else {
        leaveFullScreen(this, normalOuterSize);
        button->setText(fullScreenCaption());
    }
}

void ProgramWindow::keyPressEvent(QKeyEvent *event)
{
    // A focused button ignores Return outside a dialog, so it arrives here;
    // a text box that takes Return for a line break keeps it.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QAbstractButton *button = qobject_cast<QPushButton *>(focusWidget());
    if (!button)
        button = qobject_cast<QToolButton *>(focusWidget());
    if (plain && returnKey && button && button->isEnabled() && button->isVisible()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProgramWindow::resizeEvent(QResizeEvent *event)
{
    // The window already has its new size when this event arrives, and apply reads it from there.
    QWidget::resizeEvent(event);
    m_anchors.apply();
}

void ProgramWindow::runFormActivate()
{
    // Stays set until runCommand returns, so the error box it may show also counts as a box of
    // FormActivate's own.
    m_inFormActivate = true;
    runCommand(this, m_dialogs, [this] { FormActivate(); });
    m_inFormActivate = false;
}

bool ProgramWindow::event(QEvent *event)
{
    // Shown or hidden by the program, not minimised or restored by the
    // window system: the window joins or leaves the windows in use.
    if (event->type() == QEvent::Show && !event->spontaneous())
        m_windows.windowShown(*this);
    if (event->type() == QEvent::Hide && !event->spontaneous())
        m_windows.windowHidden(*this);
    if (event->type() == QEvent::WindowDeactivate && m_inFormActivate)
        m_returnFromOwnBox = true;
    if (event->type() == QEvent::WindowActivate && !m_inFormActivate) {
        if (m_returnFromOwnBox)
            m_returnFromOwnBox = false;
        else
            runFormActivate();
    }
    return QWidget::event(event);
}

} // namespace velisto
