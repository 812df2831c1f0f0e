// Memory along the road of a 100-megapixel photograph (11547 x 8660, 4:3,
// a gradient with noise, as JPEG and as 24-bit BMP), offscreen, in one
// program: reading the files alone, then loading in the photo window,
// choosing a part, rendering, saving, opening the saved set again,
// comparing it with a copy of it and the data-set picker with the
// thumbnails of both.
// Every step counts the peak resident memory of the whole process while it
// ran (the kernel's high-water mark, reset before the step), in MB and in
// full-size pictures of 32-bit pixels (width * height * 4 bytes), together
// with what the step held before it began and what stays after it. Each
// step brings the road up to itself first, so any one of them runs alone.
// The render step's time is what follows the waiting picture's 1 s timer
// (the render runs meanwhile); the whole step is its whole_ms.
#include "base/shared_state.h"
#include "chakra_clicks.h"
#include "data_sets/data_set_file.h"
#include "framework/dialogs.h"
#include "framework/window_opening.h"
#include "photo/crop_frame.h"
#include "photo/crop_frame_view.h"
#include "photo/crop_window.h"
#include "photo/photo_window.h"
#include "picker/data_set_picker.h"
#include "pictures/picture_io.h"
#include "pictures/picture_loading.h"
#include "pictures/thumbnail_loader.h"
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
#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int kWidth = 11547;
constexpr int kHeight = 8660;
constexpr double kMegabyte = 1 << 20;
constexpr double kFullSizePicture = double(kWidth) * kHeight * 4;

// The process's resident memory from /proc/self/status: "VmHWM" (the peak
// since the last reset) or "VmRSS" (now), in bytes.
double residentBytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ':';
    while (std::getline(status, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::stod(line.substr(prefix.size())) * 1024;
    return 0;
}

// Sets the kernel's peak counter back to what is resident now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Runs one step and reports its peak, what was resident before and after
// it, and how long it took: the seconds `step` returns where it tells the
// part the user waits for (the whole step then in whole_ms), else all of it.
void measureStepPart(benchmark::State &run, const std::function<std::optional<double>()> &step)
{
    for (auto _ : run) {
        QCoreApplication::processEvents();
        resetPeak();
        const double before = residentBytes("VmRSS");
        QElapsedTimer clock;
        clock.start();
        const std::optional<double> waited = step();
        const double seconds = clock.nsecsElapsed() / 1e9;
        const double peak = residentBytes("VmHWM");
        run.SetIterationTime(waited.value_or(seconds));
        if (waited)
            run.counters["whole_ms"] = seconds * 1000;
        run.counters["peak_MB"] = peak / kMegabyte;
        run.counters["peak_pictures"] = peak / kFullSizePicture;
        run.counters["before_MB"] = before / kMegabyte;
        run.counters["after_MB"] = residentBytes("VmRSS") / kMegabyte;
        run.counters["picture_MB"] = kFullSizePicture / kMegabyte;
    }
}

void measureStep(benchmark::State &run, const std::function<void()> &step)
{
    measureStepPart(run, [&]() -> std::optional<double> {
        step();
        return std::nullopt;
    });
}

// The photograph: a colour gradient with noise of +-24 in every channel,
// so that the JPEG has a camera's detail, not a flat colour.
QImage noisyGradient()
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB888);
    std::uint32_t noise = 2463534242u;
    auto next = [&noise] {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return int(noise % 49) - 24;
    };
    auto clamp = [](int value) { return uchar(std::clamp(value, 0, 255)); };
    for (int y = 0; y < kHeight; ++y) {
        uchar *row = picture.scanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            row[3 * x] = clamp(x * 255 / kWidth + next());
            row[3 * x + 1] = clamp(y * 255 / kHeight + next());
            row[3 * x + 2] = clamp((x + y) / 64 % 256 + next());
        }
    }
    return picture;
}

struct PhotographFiles {
    QTemporaryDir folder;
    QString jpeg = folder.filePath(QStringLiteral("foto.jpg"));
    QString bmp = folder.filePath(QStringLiteral("foto.bmp"));

    PhotographFiles()
    {
        const QImage picture = noisyGradient();
        QImageWriter writer(jpeg, "jpeg");
        writer.setQuality(90);
        if (!writer.write(picture))
            qFatal("the JPEG photograph could not be written");
        velisto::savePictureBmp(picture, bmp);
    }
};

const PhotographFiles &photograph()
{
    static const PhotographFiles files;
    return files;
}

void labelWithFileSize(benchmark::State &run, const QString &path)
{
    run.SetLabel(QStringLiteral("file %1 MB").arg(QFileInfo(path).size() / kMegabyte, 0, 'f', 1).toStdString());
}

// Reading alone, as the photo window, the data-set commands and
// velisto-render read (loadPicture), and as the photo window starts a JPEG
// (a reduced copy for the crop window, the full picture meanwhile).
void BM_ReadJpeg(benchmark::State &run)
{
    const QString path = photograph().jpeg;
    measureStep(run, [&] { benchmark::DoNotOptimize(velisto::loadPicture(path)); });
    labelWithFileSize(run, path);
}
BENCHMARK(BM_ReadJpeg)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadJpegWithReducedCopy(benchmark::State &run)
{
    const QString path = photograph().jpeg;
    measureStep(run, [&] {
        velisto::PictureLoading loading(path, QSize(640, 480));
        benchmark::DoNotOptimize(loading.picture());
    });
}
BENCHMARK(BM_ReadJpegWithReducedCopy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadBmp(benchmark::State &run)
{
    const QString path = photograph().bmp;
    measureStep(run, [&] { benchmark::DoNotOptimize(velisto::loadPicture(path)); });
    labelWithFileSize(run, path);
}
BENCHMARK(BM_ReadBmp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Writing the data set's picture alone, as "Bild und Daten speichern" does.
void BM_WriteBmp(benchmark::State &run)
{
    const QImage picture = velisto::loadPicture(photograph().bmp);
    QTemporaryDir folder;
    velisto::SharedState set;
    measureStep(run, [&] { velisto::saveDataSet(picture, folder.filePath(QStringLiteral("Anna.bmp")), set); });
}
BENCHMARK(BM_WriteBmp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Only the conversion of the rows to the file's layout, written nowhere:
// what saving costs beyond the file system's own work.
class Nowhere : public QIODevice {
public:
    Nowhere() { open(WriteOnly | Unbuffered); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override { return size; }
};

void BM_BmpRowsToNowhere(benchmark::State &run)
{
    const QImage picture = velisto::loadPicture(photograph().bmp);
    const velisto::ContentWriter write = velisto::bmpContent(picture);
    measureStep(run, [&] {
        Nowhere nowhere;
        if (!write(nowhere))
            run.SkipWithError("the rows were not written");
    });
}
BENCHMARK(BM_BmpRowsToNowhere)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The road's dialogs; while realPicker is set, the data-set choice is the
// real picker instead, shown until the thumbnails of its tiles are made,
// then cancelled. Messages are written out as warnings.
class RoadDialogs : public QueuedDialogs {
public:
    bool realPicker = false;
    QString thumbnailFolder;

    void information(QWidget *, const QString &text) override { qWarning("%s", qPrintable(text)); }
    velisto::DataSetAnswer chooseDataSet(QWidget *parent, const velisto::DataSetChoice &choice) override
    {
        if (!realPicker)
            return {next(), {}};
        velisto::ThumbnailLoader thumbnails(thumbnailFolder);
        velisto::DataSetPicker picker(parent, *this, thumbnails, choice);
        picker.show();
        QCoreApplication::processEvents();
        thumbnails.waitForDone();
        QCoreApplication::processEvents();
        return {};
    }
};

// The program, offscreen, on an empty data root with an AuraEval folder.
class Road {
public:
    enum Step {
        Started,
        JpegLoaded,
        BmpLoaded,
        PartChosen,
        PartChosenAgain,
        Positioned,
        Rendered,
        Saved,
        Reopened,
        Compared,
        Picked,
        PickedFromCache,
    };

    Road()
    {
        QDir(root.path()).mkpath(QStringLiteral("data"));
        QDir(root.path()).mkpath(QStringLiteral("AuraEval"));
        QDir(root.path()).mkpath(QStringLiteral("thumbnails"));
        dialogs.thumbnailFolder = root.filePath(QStringLiteral("thumbnails"));
        windows = std::make_unique<velisto::ProgramWindows>(state, dialogs, root.path());
        registry().Form1->show();
        registry().Form1->activateWindow();
        QCoreApplication::processEvents();
    }

    velisto::WindowRegistry &registry() { return windows->registry(); }
    velisto::TForm5 &photo() { return registry().window<velisto::TForm5>(); }
    QString savedSet(const QString &name = QStringLiteral("Anna")) const
    {
        return root.filePath(QStringLiteral("AuraEval/%1.bmp").arg(name));
    }

    // The seconds from the waiting picture's timer to the evaluation view,
    // once after the render step.
    std::optional<double> takeAfterTimer() { return std::exchange(m_afterTimer, std::nullopt); }

    // Runs the steps before `step` that have not run yet.
    void bringUpTo(Step step)
    {
        while (m_reached + 1 < step) {
            const auto next = Step(m_reached + 1);
            prepare(next);
            act(next);
        }
    }

    // What comes before the step's command: the windows closed and opened
    // as the user would.
    void prepare(Step step)
    {
        switch (step) {
        case BmpLoaded: photo().close(); break; // the photo window loads one photograph per opening
        case Reopened: registry().window<velisto::TForm6>().Button3Click(); break; // "Startseite"
        case Compared:
            registry().window<velisto::TForm6>().Button3Click();
            // A second set of the same size to compare with; the picker then shows both.
            QFile::copy(savedSet(), savedSet(QStringLiteral("Berta")));
            QFile::copy(velisto::companionName(savedSet()), velisto::companionName(savedSet(QStringLiteral("Berta"))));
            break;
        case Picked: registry().window<velisto::TForm7>().Button2Click(); break; // "Startseite"
        default: break;
        }
        QCoreApplication::processEvents();
    }

    // The step's command, until its windows are painted.
    void act(Step step)
    {
        switch (step) {
        case Started: break;
        case JpegLoaded: loadPhotograph(photograph().jpeg); break;
        case BmpLoaded: loadPhotograph(photograph().bmp); break;
        case PartChosen: choosePart(1); break;
        // Another frame: choosing the part held already cuts nothing.
        case PartChosenAgain: choosePart(2); break;
        case Positioned: position(); break;
        case Rendered: render(); break;
        case Saved:
            dialogs.files.enqueue(savedSet());
            registry().window<velisto::TForm6>().Button1Click();
            break;
        case Reopened:
            dialogs.files.enqueue(savedSet());
            registry().window<velisto::TForm1>().Button3Click(); // "1 Datensatz laden"
            break;
        case Compared:
            dialogs.files.enqueue(savedSet());
            dialogs.files.enqueue(savedSet(QStringLiteral("Berta")));
            registry().window<velisto::TForm1>().Button4Click(); // "2 Datensätze vergleichen"
            break;
        case Picked:
        case PickedFromCache:
            dialogs.realPicker = true;
            registry().window<velisto::TForm1>().Button3Click();
            dialogs.realPicker = false;
            break;
        }
        QCoreApplication::processEvents();
        m_reached = step;
    }

private:
    void loadPhotograph(const QString &path)
    {
        if (!photo().isVisible())
            velisto::openWindow(state, registry(), photo(), 5, QStringLiteral("Hilfe"));
        dialogs.files.enqueue(path);
        photo().Button1Click();
        QCoreApplication::processEvents();
    }

    // Ctrl+B, the frame made a little smaller than the whole photograph
    // (`insets` times 24 x 18 pixels on every side), "Übernehmen": the photo
    // window keeps the whole photograph and the part.
    void choosePart(int insets)
    {
        photo().chooseCropPart();
        velisto::CropWindow &crop = registry().window<velisto::CropWindow>();
        QCoreApplication::processEvents();
        crop.Image1->setFrame(velisto::largestCentredFrame(QSize(kWidth, kHeight))
                                  .adjusted(24 * insets, 18 * insets, -24 * insets, -18 * insets));
        crop.Button1Click();
        QCoreApplication::processEvents();
    }

    void position() { placeBothChakras(photo()); }

    // "Aura ermitteln" with the waiting picture's own timer; the render
    // runs meanwhile. What the user waits for is what follows the timer.
    void render()
    {
        TimerFired fired;
        photo().Timer1->installEventFilter(&fired);
        photo().Button3Click();
        QElapsedTimer waited;
        waited.start();
        while (!registry().window<velisto::TForm6>().isVisible()) {
            if (waited.elapsed() > 60000)
                qFatal("the evaluation view did not open");
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        QCoreApplication::processEvents();
        m_afterTimer = fired.clock.nsecsElapsed() / 1e9;
        photo().Timer1->removeEventFilter(&fired);
    }

    QTemporaryDir root;
    velisto::SharedState state;
    RoadDialogs dialogs;
    std::unique_ptr<velisto::ProgramWindows> windows;
    Step m_reached = Started;
    std::optional<double> m_afterTimer;
};

// Made on first use and ended with the application (its windows must go
// before QApplication does, which a function's static would outlive).
Road &road()
{
    static Road *program = [] {
        qAddPostRoutine([] { delete program; });
        return new Road;
    }();
    return *program;
}

template <Road::Step step>
void BM_Road(benchmark::State &run)
{
    photograph();
    road().bringUpTo(step);
    road().prepare(step);
    measureStepPart(run, [] {
        road().act(step);
        return road().takeAfterTimer();
    });
}
// Registered in the order of the road. The part is chosen twice (Ctrl+B
// once more before any chakra is placed). The picker runs twice: with the
// thumbnails still to be made, then, with a new thumbnail loader as after
// a new start, from the desktop's cache.
const bool roadRegistered = [] {
    const std::pair<const char *, void (*)(benchmark::State &)> steps[] = {
        {"Road/1_load_jpeg", BM_Road<Road::JpegLoaded>}, {"Road/2_load_bmp", BM_Road<Road::BmpLoaded>},
        {"Road/3_crop", BM_Road<Road::PartChosen>},      {"Road/3_crop_again", BM_Road<Road::PartChosenAgain>},
        {"Road/4_render", BM_Road<Road::Rendered>},      {"Road/5_save", BM_Road<Road::Saved>},
        {"Road/6_reopen", BM_Road<Road::Reopened>},      {"Road/7_compare", BM_Road<Road::Compared>},
        {"Road/8_picker", BM_Road<Road::Picked>},        {"Road/9_picker_cached", BM_Road<Road::PickedFromCache>},
    };
    for (const auto &[name, function] : steps)
        benchmark::RegisterBenchmark(name, function)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
    return true;
}();

} // namespace
