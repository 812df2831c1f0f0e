// "Bildausschnitt wählen" on a 24-megapixel camera JPEG (6000 x 4000, 3:2),
// offscreen: the time from the photo dialog's Return (the dialog hands back
// the file name) to the crop window painted on screen, and one step of a
// frame drag from the mouse move to the repainted view (its inverse is the
// frame rate while dragging).
#include "base/shared_state.h"
#include "camera_jpeg.h"
#include "framework/window_opening.h"
#include "photo/crop_frame_view.h"
#include "photo/crop_window.h"
#include "photo/photo_window.h"
#include "pictures/thumbnail_loader.h"
#include "program/program_windows.h"
#include "program/qt_dialogs.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// The real dialogs, except that the photo dialog is confirmed at once with
// the camera JPEG: what follows the user's Return is what is measured.
// Messages (the empty data root has no start picture) go to the terminal
// instead of waiting for a click.
class ReturnInPhotoDialog : public velisto::QtDialogs {
public:
    using QtDialogs::QtDialogs;
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return cameraJpeg(); }
    void information(QWidget *, const QString &text) override { qWarning("%s", qPrintable(text)); }
    void error(QWidget *, const QString &text) override { qWarning("%s", qPrintable(text)); }
};

// Ends the loop when the watched widget has been painted.
class PaintWatcher : public QObject {
public:
    PaintWatcher(QWidget *watched, QEventLoop &loop) : m_loop(loop) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit); // after the paint itself
        return false;
    }

private:
    QEventLoop &m_loop;
};

void settle()
{
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

// The program with its photo window open, as after "Start mit Zufallsgenerator".
struct OpenPhotoWindow {
    QTemporaryDir root;
    velisto::SharedState state;
    velisto::ThumbnailLoader thumbnails{root.filePath(QStringLiteral("thumbnails"))};
    ReturnInPhotoDialog dialogs{thumbnails};
    std::unique_ptr<velisto::ProgramWindows> windows;
    velisto::TForm5 *photo = nullptr;
    velisto::CropWindow *crop = nullptr;

    OpenPhotoWindow()
    {
        windows = std::make_unique<velisto::ProgramWindows>(state, dialogs, root.path());
        velisto::WindowRegistry &registry = windows->registry();
        registry.Form1->show();
        registry.Form1->activateWindow();
        settle();
        photo = &registry.window<velisto::TForm5>();
        crop = &registry.window<velisto::CropWindow>();
        velisto::openWindow(state, registry, *photo, 5, QStringLiteral("Hilfe"));
        settle();
    }
};

void BM_CropWindowAfterReturn(benchmark::State &run)
{
    cameraJpeg();
    OpenPhotoWindow program;
    QEventLoop painted;
    PaintWatcher watcher(program.crop->Image1, painted);
    for (auto _ : run) {
        program.photo->Button1Click();
        painted.exec();
        run.PauseTiming();
        program.crop->Button2Click();
        settle();
        run.ResumeTiming();
    }
}
BENCHMARK(BM_CropWindowAfterReturn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

void BM_FrameDragStep(benchmark::State &run)
{
    cameraJpeg();
    OpenPhotoWindow program;
    program.photo->Button1Click();
    settle();
    velisto::CropFrameView *view = program.crop->Image1;
    const QPoint centre = view->frameOnScreen().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, view->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QEventLoop painted;
    PaintWatcher watcher(view, painted);
    int step = 0;
    for (auto _ : run) {
        // Back and forth by 20 screen pixels across (the frame fills the
        // photograph's height), so the frame moves each time.
        const QPoint at = centre + QPoint((step++ % 2 == 0) ? -20 : 20, 0);
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        painted.exec();
    }
    run.counters["fps"] = benchmark::Counter(static_cast<double>(run.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameDragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
