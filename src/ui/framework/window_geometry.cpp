/*
 * Sizes and places top-level windows with their frame counted in, and switches them between
 * bordered and borderless. The frameless flag itself is the record of the mode: setFrameless
 * writes it and isFullScreenMode reads it, so no separate state can drift from it. Leaving full
 * screen sizes the window twice, at once and again after a delay.
 */
#include "framework/window_geometry.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velisto {
namespace {

QScreen *screenOf(const QWidget *window)
{
    QScreen *screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Changes the window flags of a visible window in place: setWindowFlags()
// would hide and deactivate it.
void setFrameless(QWidget *window, bool frameless)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, frameless);
    // Without a native window there is nothing on screen to hide, so the ordinary call will do.
    if (!window->windowHandle()) {
        window->setWindowFlags(flags);
        return;
    }
    // overrideWindowFlags() only records the flags in the widget, and the next line passes them to
    // the native window. Both are needed, as windowFlags() would otherwise disagree with the
    // screen.
    window->overrideWindowFlags(flags);
    window->windowHandle()->setFlags(flags);
}

void applyOuterSize(QWidget *window, const QSize &outerSize)
{
    QMargins frame;
    if (window->windowHandle())
        frame = window->windowHandle()->frameMargins();
    // setFixedSize() counts without the frame: an outer width of 800 with borders of 8 on each
    // side gives a client width of 784.
    const QSize client(outerSize.width() - frame.left() - frame.right(),
                       outerSize.height() - frame.top() - frame.bottom());
    window->setFixedSize(client);
    centreOnScreen(window);
}

} // namespace

void centreOnScreen(QWidget *window)
{
    const QRect area = screenOf(window)->availableGeometry();
    QSize outer = window->size();
    if (window->windowHandle()) {
        const QMargins frame = window->windowHandle()->frameMargins();
        outer += QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }
    const QPoint topLeft(area.x() + (area.width() - outer.width()) / 2,
                         area.y() + (area.height() - outer.height()) / 2);
    window->move(topLeft);
}

bool isFullScreenMode(const QWidget *window) { return window->windowFlags().testFlag(Qt::FramelessWindowHint); }

void enterFullScreen(QWidget *window)
{
    // Lifts the fixed size that applyOuterSize set, which would otherwise keep the window from
    // growing to the screen.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFrameless(window, true);
    window->setGeometry(screenOf(window)->geometry());
}

void leaveFullScreen(QWidget *window, const QSize &outerSize)
{
    setFrameless(window, false);
    window->showNormal();
    applyOuterSize(window, outerSize);
    // A window manager reports the frame only some time after the border
    // came back; size the window once more when it has.
    QPointer<QWidget> guarded(window);
    QTimer::singleShot(250, window, [guarded, outerSize] {
        // Within the 250 ms the window may have been destroyed or gone back to full screen;
        // neither may be resized then.
        if (guarded && !isFullScreenMode(guarded))
            applyOuterSize(guarded, outerSize);
    });
}

} // namespace velisto
