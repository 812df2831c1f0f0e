// The window "Verlauf – NAME" with 100 visits of one person among 500 data
// sets, and a long history of 5000 visits (small pictures), offscreen: from
// the picker's "Verlauf …" (reading the folder) until the window with its
// chart and table is drawn, reading the long history alone, and one resize
// step of the open window drawn anew.
#include "base/data_root.h"
#include "base/shared_state.h"
#include "base/windows1252.h"
#include "data_sets/client_history.h"
#include "data_sets/data_set_file.h"
#include "history/history_window.h"
#include "pictures/picture_io.h"
#include "pictures/thumbnail_loader.h"
#include "program/program_windows.h"
#include "program/qt_dialogs.h"
#include "visit_data_set.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kDataSetCount = 500;
constexpr int kVisitCount = 100;
constexpr int kLongHistory = 5000;
const QString kPerson = QStringLiteral("Jürgen Weiß");

// Every fifth data set is a visit of kPerson, the others belong to 400
// people; or, for the long history, every data set is one.
struct Program {
    QTemporaryDir root;
    velisto::SharedState state;
    velisto::ThumbnailLoader thumbnails{root.filePath(QStringLiteral("thumbnails"))};
    velisto::QtDialogs dialogs{thumbnails};
    std::unique_ptr<velisto::ProgramWindows> windows;
    velisto::HistoryWindow *history = nullptr;

    explicit Program(int dataSets, int visits, QSize pictureSize)
    {
        const QString folder = velisto::auraEvalFolder(root.path());
        QDir().mkpath(folder);
        QDir().mkpath(root.path() + QStringLiteral("/data"));
        QImage picture(pictureSize, QImage::Format_RGB888);
        picture.fill(Qt::darkBlue);
        for (int i = 0; i < dataSets; ++i) {
            const bool visit = i % (dataSets / visits) == 0;
            const velisto::SharedState set = visitDataSet(i, visit ? kPerson : QStringLiteral("Person %1").arg(i),
                                                          "Frage ");
            const QString path = folder + QStringLiteral("/set%1.bmp").arg(i);
            velisto::savePictureBmp(picture, path);
            velisto::EvalSpeichern(path, set);
        }
        windows = std::make_unique<velisto::ProgramWindows>(state, dialogs, root.path());
        history = &windows->add<velisto::HistoryWindow>(state);
        windows->registry().Form1->show();
        QApplication::processEvents();
    }
};

Program &program()
{
    static Program opened(kDataSetCount, kVisitCount, QSize(640, 480));
    return opened;
}

Program &longHistory()
{
    static Program opened(kLongHistory, kLongHistory, QSize(16, 12));
    return opened;
}

void historyWindowOnScreen(benchmark::State &state, Program &opened, int visits)
{
    const QString folder = velisto::auraEvalFolder(opened.root.path());
    for (auto _ : state) {
        opened.windows->registry().showClientHistory(folder, kPerson);
        benchmark::DoNotOptimize(opened.history->grab()); // the whole window drawn
        state.PauseTiming();
        opened.history->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (opened.history->history().visits.size() != visits)
        state.SkipWithError("not every visit was found");
}

void BM_HistoryWindowOnScreen(benchmark::State &state) { historyWindowOnScreen(state, program(), kVisitCount); }
BENCHMARK(BM_HistoryWindowOnScreen)->Unit(benchmark::kMillisecond);

void BM_LongHistoryWindowOnScreen(benchmark::State &state)
{
    historyWindowOnScreen(state, longHistory(), kLongHistory);
}
BENCHMARK(BM_LongHistoryWindowOnScreen)->Unit(benchmark::kMillisecond);

// Only reading the long history's companions, without a window.
void BM_LongHistoryRead(benchmark::State &state)
{
    const QString folder = velisto::auraEvalFolder(longHistory().root.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(velisto::readClientHistory(folder, kPerson));
}
BENCHMARK(BM_LongHistoryRead)->Unit(benchmark::kMillisecond);

void BM_HistoryWindowResizeStep(benchmark::State &state)
{
    Program &opened = program();
    opened.windows->registry().showClientHistory(velisto::auraEvalFolder(opened.root.path()), kPerson);
    int step = 0;
    for (auto _ : state) {
        // Sizes run from 1000 x 700 to 1190 x 795 and then start over, so every step differs from
        // the one before and forces a new layout.
        opened.history->resize(1000 + (step % 20) * 10, 700 + (step % 20) * 5);
        ++step;
        benchmark::DoNotOptimize(opened.history->grab());
    }
    opened.history->close();
}
BENCHMARK(BM_HistoryWindowResizeStep)->Unit(benchmark::kMillisecond);

} // namespace
