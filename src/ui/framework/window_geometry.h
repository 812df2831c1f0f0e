#pragma once
// Placing windows on the screen: centring, and the full-screen toggle that
// the windows with a "Vollbildschirm" button share.
#include <QSize>
#include <QString>

class QWidget;

namespace velisto {

// The captions of a full-screen button: in normal mode, in full-screen mode.
inline QString fullScreenCaption() { return QStringLiteral("Vollbildschirm"); }
inline QString normalSizeCaption() { return QStringLiteral("Normale Größe"); }

// Centres the window, frame included, on the available screen area.
void centreOnScreen(QWidget *window);

// True while the window is in full-screen mode (borderless).
bool isFullScreenMode(const QWidget *window);

// Removes the border and lets the window cover the whole screen, without
// hiding it (hiding would cost an activation).
void enterFullScreen(QWidget *window);

// Gives the border back and sets the window's outer size (frame included),
// fixed, centred on the screen.
void leaveFullScreen(QWidget *window, const QSize &outerSize);

} // namespace velisto
