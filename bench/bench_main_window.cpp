// The main window at the shortest interval (1 ms), offscreen: how long one
// colour-field frame takes from tick to painted display, and how long a
// queued event (as a click is) waits while the field runs.
#include "base/shared_state.h"
#include "controls/picture_box.h"
#include "pictures/thumbnail_loader.h"
#include "program/program_windows.h"
#include "program/qt_dialogs.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// Ends the loop when the watched widget has been painted.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QEventLoop &loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_loop.quit();
        return false;
    }

private:
    QEventLoop &m_loop;
};

struct RunningMainWindow {
    QTemporaryDir root; // the settings the main window loads and saves stay out of the current folder
    velisto::SharedState state;
    velisto::ThumbnailLoader thumbnails{root.filePath(QStringLiteral("thumbnails"))};
    velisto::QtDialogs dialogs{thumbnails};
    velisto::ProgramWindows windows{state, dialogs, root.path()};
    velisto::TForm1 &main = windows.registry().window<velisto::TForm1>();

    RunningMainWindow()
    {
        main.show();
        main.activateWindow();
        QEventLoop settle;
        QTimer::singleShot(100, &settle, &QEventLoop::quit);
        settle.exec();
        // "Schneller" twice: 500 -> 250 -> 1 ms.
        main.Panel3Click();
        main.Panel3Click();
    }
};

void BM_FramePainted(benchmark::State &state)
{
    RunningMainWindow program;
    QEventLoop loop;
    PaintWatcher watcher(loop);
    program.main.Image2->installEventFilter(&watcher);
    for (auto _ : state)
        loop.exec();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FramePainted)->Unit(benchmark::kMicrosecond);

void BM_QueuedEventWhileRunning(benchmark::State &state)
{
    RunningMainWindow program;
    QEventLoop loop;
    for (auto _ : state) {
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        loop.exec();
    }
}
BENCHMARK(BM_QueuedEventWhileRunning)->Unit(benchmark::kMicrosecond);

} // namespace
