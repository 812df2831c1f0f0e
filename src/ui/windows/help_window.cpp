/*
 * Builds the small help window once and reuses it for whatever lines and caption other windows
 * hand it. Each activation suspends the main window and tries to show another random picture.
 * Closing passes the activation back through the window registry.
 */
#include "windows/help_window.h"

#include "base/error.h"
#include "base/shared_state.h"
#include "controls/centred_lines.h"
#include "controls/picture_box.h"
#include "files/help_texts.h"
#include "framework/command_guard.h"
#include "framework/control_colours.h"
#include "framework/dialogs.h"
#include "framework/main_window_role.h"
#include "framework/program_font.h"
#include "framework/window_geometry.h"
#include "framework/window_registry.h"
#include "pictures/picture_io.h"

#include <QCloseEvent>
#include <QTextEdit>

namespace velisto {
namespace {

// Falls back to a plain light grey square when the resource cannot be loaded, so the result is
// never a null image.
QImage designPicture()
{
    QImage picture(QStringLiteral(":/pictures/help_design.png"));
    if (picture.isNull()) {
        picture = QImage(400, 400, QImage::Format_RGB32);
        picture.fill(QColor(0xEE, 0xEE, 0xEE));
    }
    return picture;
}

} // namespace

TFormHilfe::TFormHilfe(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : HelpWindowRole(state, dialogs, windows, QSize(574, 243))
{
    setObjectName(QStringLiteral("FormHilfe"));
    setWindowTitle(QStringLiteral("?"));
    // Stays on top of all windows, and as a window of its own (not a child
    // of the disabled main window) it takes input while the main window
    // does not.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    // Qt does not count this window when it decides whether closing the last window ends the
    // program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(574, 243);
    setFont(programFont());
    setBackgroundColour(QColor(192, 192, 192));
    closeOnEscape();

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Starts outside the window's upper left corner, so the edges are cut off. It reaches x = 243,
    // and the text box, created later and starting at 225, covers the last 18 pixels.
    Image1->setGeometry(-28, -4, 271, 271);
    Image1->setPicture(designPicture());

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(225, -1, 349, 245);
    Memo1->setReadOnly(true);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Gives the text area the button colour in place of the usual text-field background.
    setColour(Memo1, QPalette::Base, Memo1->palette().color(QPalette::Button));
    centreOnScreen(this);
}

void TFormHilfe::setHelpLines(const QStringList &lines)
{
    Memo1->clear();
    setCentredLines(Memo1, lines);
}

QStringList TFormHilfe::helpLines() const { return textLines(Memo1); }

void TFormHilfe::setCaption(const QString &caption) { setWindowTitle(caption); }

QString TFormHilfe::caption() const { return windowTitle(); }

void TFormHilfe::FormActivate()
{
    // Stops the main window's animation timer and disables the window, before the picture is read.
    m_windows.Form1->suspendForOtherWindow();
    setBackgroundColour(QColor(0xEE, 0xEE, 0xEE));
    const int index = m_state.Random.below(kHelpPictureCount);
    try {
        Image1->setPicture(loadPicture(helpPicturePath(m_state.AppDir, index)));
    } catch (const Error &error) {
        // Reported like every picture that cannot be read; the window keeps
        // the picture it shows and the help goes on.
        m_dialogs.error(this, error.message());
    }
}

void TFormHilfe::FormClose() { m_windows.handActivationBack(*this); }

void TFormHilfe::closeEvent(QCloseEvent *event)
{
    // Accepting the event stands outside the guarded command, so the window closes even when
    // handing back the activation fails.
    runCommand(this, m_dialogs, [this] { FormClose(); });
    event->accept();
}

} // namespace velisto
