// The window "Verlauf – NAME" with 100 visits of one person among 500 data
// sets, offscreen: from the picker's "Verlauf …" (reading the folder) until
// the window with its chart and table is drawn, and one resize step of the
// open window drawn anew.
#include "base/data_root.h"
#include "base/shared_state.h"
#include "base/windows1252.h"
#include "data_sets/data_set_file.h"
#include "history/history_window.h"
#include "pictures/picture_io.h"
#include "pictures/thumbnail_loader.h"
#include "program/program_windows.h"
#include "program/qt_dialogs.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kDataSetCount = 500;
constexpr int kVisitCount = 100;
const QString kPerson = QStringLiteral("Jürgen Weiß");

// Every fifth data set is a visit of kPerson, the others belong to 400 people.
struct Program {
    QTemporaryDir root;
    velisto::SharedState state;
    velisto::ThumbnailLoader thumbnails{root.filePath(QStringLiteral("thumbnails"))};
    velisto::QtDialogs dialogs{thumbnails};
    std::unique_ptr<velisto::ProgramWindows> windows;
    velisto::HistoryWindow *history = nullptr;

    Program()
    {
        const QString folder = velisto::auraEvalFolder(root.path());
        QDir().mkpath(folder);
        QDir().mkpath(root.path() + QStringLiteral("/data"));
        QImage picture(640, 480, QImage::Format_RGB888);
        picture.fill(Qt::darkBlue);
        for (int i = 0; i < kDataSetCount; ++i) {
            velisto::SharedState set;
            const bool visit = i % (kDataSetCount / kVisitCount) == 0;
            set.PersonName = velisto::toWindows1252(visit ? kPerson : QStringLiteral("Person %1").arg(i));
            const QDateTime moment = QDateTime(QDate(2020, 1, 1), QTime(8, 0)).addSecs(qint64(i) * 97 * 3600);
            set.RecordDate = moment.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
            set.RecordTime = moment.toString(QStringLiteral("hh:mm")).toLatin1() + " Uhr";
            for (int k = 1; k <= velisto::kChakraCount; ++k) {
                set.ChakraIntensity[k] = std::uint8_t((i * 7 + k * 13) % 101);
                set.ChakraText[k] = "Frage " + QByteArray::number(k);
            }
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
    static Program opened;
    return opened;
}

void BM_HistoryWindowOnScreen(benchmark::State &state)
{
    Program &opened = program();
    const QString folder = velisto::auraEvalFolder(opened.root.path());
    for (auto _ : state) {
        opened.windows->registry().showClientHistory(folder, kPerson);
        benchmark::DoNotOptimize(opened.history->grab()); // the whole window drawn
        state.PauseTiming();
        opened.history->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (opened.history->history().visits.size() != kVisitCount)
        state.SkipWithError("not every visit was found");
}
BENCHMARK(BM_HistoryWindowOnScreen)->Unit(benchmark::kMillisecond);

void BM_HistoryWindowResizeStep(benchmark::State &state)
{
    Program &opened = program();
    opened.windows->registry().showClientHistory(velisto::auraEvalFolder(opened.root.path()), kPerson);
    int step = 0;
    for (auto _ : state) {
        opened.history->resize(1000 + (step % 20) * 10, 700 + (step % 20) * 5);
        ++step;
        benchmark::DoNotOptimize(opened.history->grab());
    }
    opened.history->close();
}
BENCHMARK(BM_HistoryWindowResizeStep)->Unit(benchmark::kMillisecond);

} // namespace
