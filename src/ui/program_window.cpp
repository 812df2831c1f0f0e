/*
 * Runs a window's FormActivate when Qt reports an activation, and directly from showAndActivate.
 * Two flags tell a real activation from the return of a box that FormActivate itself had shown.
 */
#include "program_window.h"

#include "command_guard.h"

#include <QEvent>

namespace velisto {

ProgramWindow::ProgramWindow(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : QWidget(nullptr), m_state(state), m_dialogs(dialogs), m_windows(windows)
{
}

void ProgramWindow::showAndActivate()
{
    show();
    raise();
    // Qt does not activate a shown window by itself on every platform.
    activateWindow();
    runFormActivate();
}

void ProgramWindow::setBackgroundColour(const QColor &colour)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
}

void ProgramWindow::runFormActivate()
{
    m_inFormActivate = true;
    runCommand(this, m_dialogs, [this] { FormActivate(); });
    m_inFormActivate = false;
}

bool ProgramWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate && m_inFormActivate)
        m_returnFromOwnBox = true;
    // A box shown by FormActivate deactivates the window, which sets m_returnFromOwnBox. The
    // activation that follows once FormActivate has ended only clears it; the next one runs
    // FormActivate again.
    if (event->type() == QEvent::WindowActivate && !m_inFormActivate) {
        if (m_returnFromOwnBox)
            m_returnFromOwnBox = false;
        else
            runFormActivate();
    }
    return QWidget::event(event);
}

} // namespace velisto
