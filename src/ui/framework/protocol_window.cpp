/*
 * Each activation suspends the main window before the window's own preparation runs, and
 * FormActivate consumes the shared FreshOpen flag so that one opening is prepared once. Closing
 * runs FormClose, which passes the activation on only if ReleaseMain is 1.
 */
#include "framework/protocol_window.h"

#include "base/shared_state.h"
#include "framework/command_guard.h"
#include "framework/help_window_role.h"
#include "framework/main_window_role.h"
#include "framework/program_font.h"
#include "framework/window_geometry.h"
#include "framework/window_registry.h"

#include <QCloseEvent>

namespace velisto {

ProtocolWindow::ProtocolWindow(SharedState &state, Dialogs &dialogs, WindowRegistry &windows, const QString &objectName,
                               const QString &caption, const QSize &clientSize)
    : ProgramWindow(state, dialogs, windows, clientSize)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setFont(programFont());
    // A fixed dialog frame: no resizing, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    centreOnScreen(this);
}

void ProtocolWindow::FormActivate()
{
    m_windows.Form1->suspendForOtherWindow();
    PrepareEachActivation();
    if (!takesFreshOpening() || m_state.FreshOpen != 1)
        return;
    // Cleared before the preparation, so the second FormActivate, from Qt's activation event after
    // showAndActivate, finds 0 and returns early.
    m_state.FreshOpen = 0;
    ReleaseMain = 1;
    PrepareFreshOpening();
}

void ProtocolWindow::FormClose()
{
    // Hidden first, so the help window has left the stack of windows in use before
    // handActivationBack picks its top.
    m_windows.FormHilfe->hide();
    if (ReleaseMain == 1)
        m_windows.handActivationBack(*this);
}

void ProtocolWindow::closeEvent(QCloseEvent *event)
{
    runCommand(this, m_dialogs, [this] { FormClose(); });
    event->accept();
}

} // namespace velisto
