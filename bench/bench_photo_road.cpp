// The photo road's waits as the user meets them, on a 640 x 480, a 24- and
// a 100-megapixel JPEG of the real portrait (the child standing, upscaled;
// 4:3, 3:2 and 3:2), offscreen in the whole program with the person finder:
// each step from the command (the input event's handler) until its windows
// are painted, the median of several rounds of the whole road.
//   load:    "Foto laden" until the suggestion is shown (the suggested frame
//            in the crop window, or the points in the photo window)
//   take:    "Übernehmen" in the crop window until the photo window shows
//            the part (the full decode done before, as it is while the user
//            looks at the frame)
//   aura:    "Aura ermitteln" until the evaluation view is painted, with
//            the photo window's own 1 s of the waiting picture; and from
//            that timer's firing on (aura_after_timer)
//   save:    "Bild und Daten speichern" (BMP and companion)
//   reopen:  "1 Datensatz laden" from the picker's answer to the view
//   compare: "2 Datensätze vergleichen" with both answers
#include "base/shared_state.h"
#include "chakra_clicks.h"
#include "data_sets/data_set_file.h"
#include "finder/person_finder.h"
#include "finder/person_search.h"
#include "framework/dialogs.h"
#include "framework/window_opening.h"
#include "photo/crop_window.h"
#include "photo/photo_window.h"
#include "pictures/picture_io.h"
#include "pictures/picture_loading.h"
#include "pictures/picture_workers.h"
#include "program/program_windows.h"
#include "queued_dialogs.h"
#include "timer_fired.h"
#include "windows/comparison_window.h"
#include "windows/evaluation_window.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QLineEdit>
#include <QQueue>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 9;

// The portrait of `part` (of the 1200 x 1800 original) upscaled to `size`
// and written as a camera would, once per size.
QString photographOf(QSize size, QRect part)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("%1x%2.jpg").arg(size.width()).arg(size.height()));
    if (!QFile::exists(path)) {
        const QImage portrait = velisto::loadPicture(QStringLiteral(VELISTO_PORTRAIT)).copy(part);
        QImageWriter writer(path, "jpg");
        writer.setQuality(90);
        if (!writer.write(portrait.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)))
            qFatal("the photograph could not be written");
    }
    return path;
}

// Messages (the missing start picture of the empty data root) are passed over.
using RoadDialogs = QueuedDialogs;

// Runs the event loop until the condition holds, then once more for the
// paint it caused; fails after 60 s.
void waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 60000)
            qFatal("a step of the road did not end");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    QCoreApplication::processEvents();
}

// Seconds the step takes, from its command until its windows are painted.
double timed(const std::function<void()> &command)
{
    QElapsedTimer clock;
    clock.start();
    command();
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e9;
}

// The program, offscreen, on an empty data root with an AuraEval folder.
class Road {
public:
    Road()
    {
        QDir(root.path()).mkpath(QStringLiteral("data"));
        QDir(root.path()).mkpath(QStringLiteral("AuraEval"));
        windows = std::make_unique<velisto::ProgramWindows>(state, dialogs, root.path());
        velisto::preparePersonFinder();
        photo().setPersonFinder(&velisto::suggestPersonIn);
        registry().Form1->show();
        registry().Form1->activateWindow();
        QCoreApplication::processEvents();
    }

    // One round of the road on the photograph; adds each step's seconds.
    void round(const QString &path, std::map<std::string, std::vector<double>> &seconds)
    {
        velisto::openWindow(state, registry(), photo(), 5, QStringLiteral("Hilfe"));
        QCoreApplication::processEvents();
        dialogs.files.enqueue(path);
        seconds["load"].push_back(timed([&] {
            photo().Button1Click();
            waitFor([&] { return !photo().searchingPerson(); });
        }));
        velisto::CropWindow &crop = registry().window<velisto::CropWindow>();
        const velisto::PhotoSession::PartChoice *choice = photo().session().choice();
        seconds["found"].push_back(choice ? choice->frameSuggested : photo().suggestedChakra6().has_value());
        if (crop.isVisible()) {
            // The user looks at the frame meanwhile: the full decode ends.
            velisto::photographWorkers().waitForDone();
            seconds["take"].push_back(timed([&] { crop.Button1Click(); }));
        }
        placeBothChakras(photo());
        velisto::TForm6 &evaluation = registry().window<velisto::TForm6>();
        // The waiting picture's own timer (Qt's coarse timers may fire up to
        // 5 % early): when it fires, the rest of the step begins.
        TimerFired fired;
        photo().Timer1->installEventFilter(&fired);
        seconds["aura"].push_back(timed([&] {
            photo().Button3Click();
            waitFor([&] { return evaluation.isVisible(); });
        }));
        seconds["aura_after_timer"].push_back(fired.clock.nsecsElapsed() / 1e9);
        photo().Timer1->removeEventFilter(&fired);
        dialogs.files.enqueue(savedSet(QStringLiteral("Anna")));
        seconds["save"].push_back(timed([&] { evaluation.Button1Click(); }));
        if (!QFile::exists(savedSet(QStringLiteral("Berta")))) {
            QFile::copy(savedSet(QStringLiteral("Anna")), savedSet(QStringLiteral("Berta")));
            QFile::copy(velisto::companionName(savedSet(QStringLiteral("Anna"))),
                        velisto::companionName(savedSet(QStringLiteral("Berta"))));
        }
        evaluation.Button3Click(); // "Startseite"
        QCoreApplication::processEvents();
        dialogs.files.enqueue(savedSet(QStringLiteral("Anna")));
        seconds["reopen"].push_back(timed([&] { registry().window<velisto::TForm1>().Button3Click(); }));
        if (!evaluation.isVisible())
            qFatal("the data set was not opened");
        evaluation.Button3Click();
        QCoreApplication::processEvents();
        dialogs.files.enqueue(savedSet(QStringLiteral("Anna")));
        dialogs.files.enqueue(savedSet(QStringLiteral("Berta")));
        velisto::TForm7 &comparison = registry().window<velisto::TForm7>();
        seconds["compare"].push_back(timed([&] { registry().window<velisto::TForm1>().Button4Click(); }));
        if (!comparison.isVisible())
            qFatal("the comparison did not open");
        comparison.Button2Click(); // "Startseite"
        QCoreApplication::processEvents();
    }

private:
    velisto::WindowRegistry &registry() { return windows->registry(); }
    velisto::TForm5 &photo() { return registry().window<velisto::TForm5>(); }
    QString savedSet(const QString &name) const { return root.filePath(QStringLiteral("AuraEval/%1.bmp").arg(name)); }

    QTemporaryDir root;
    velisto::SharedState state;
    RoadDialogs dialogs;
    std::unique_ptr<velisto::ProgramWindows> windows;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The whole road, kRounds times, on one photograph; each step's median in
// seconds as a counter, the worst round's beside it.
void BM_PhotoRoad(benchmark::State &run, QSize size, QRect part)
{
    const QString path = photographOf(size, part);
    for (auto _ : run) {
        std::map<std::string, std::vector<double>> seconds;
        {
            Road road;
            for (int i = 0; i < kRounds; ++i)
                road.round(path, seconds);
        }
        QThreadPool::globalInstance()->waitForDone();
        for (const auto &[step, values] : seconds) {
            if (step == "found") {
                run.counters["found_of_rounds"] = std::count(values.begin(), values.end(), 1.0);
                continue;
            }
            run.counters[step + "_s"] = median(values);
            run.counters[step + "_max_s"] = *std::max_element(values.begin(), values.end());
        }
    }
}

// Where the load step's time goes: the one reduced decode (on the window's
// thread) and the finder on it (on a worker), each alone.
void BM_ReducedDecode(benchmark::State &run, QSize size, QRect part)
{
    const QString path = photographOf(size, part);
    for (auto _ : run)
        benchmark::DoNotOptimize(
            velisto::readPreview(path, QSize(velisto::kFinderWorkingSide, velisto::kFinderWorkingSide)));
}

void BM_FinderOnReducedCopy(benchmark::State &run, QSize size, QRect part)
{
    const velisto::ReducedPicture preview = velisto::readPreview(
        photographOf(size, part), QSize(velisto::kFinderWorkingSide, velisto::kFinderWorkingSide));
    velisto::preparePersonFinder();
    for (auto _ : run)
        benchmark::DoNotOptimize(velisto::suggestPersonIn(preview.picture, preview.fullSize));
}

// The child's surroundings in the original: 4:3 and 3:2 around them.
const QRect kFourThree(0, 900, 1200, 900);
const QRect kThreeTwo(0, 900, 1200, 800);

BENCHMARK_CAPTURE(BM_PhotoRoad, 640x480, QSize(640, 480), kFourThree)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_PhotoRoad, 24MP_6000x4000, QSize(6000, 4000), kThreeTwo)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_PhotoRoad, 100MP_12240x8160, QSize(12240, 8160), kThreeTwo)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

BENCHMARK_CAPTURE(BM_ReducedDecode, 24MP_6000x4000, QSize(6000, 4000), kThreeTwo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ReducedDecode, 100MP_12240x8160, QSize(12240, 8160), kThreeTwo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_FinderOnReducedCopy, 100MP_12240x8160, QSize(12240, 8160), kThreeTwo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
