// The person finder on 24-megapixel camera JPEGs made from the real portrait
// of a child (upscaled to 4000 x 6000, and a 4:3 part of it to 5664 x 4248):
// the finder on one photograph with its own reduced decode, that decode
// alone, "velisto-render --suggest" per photograph, the suggested frame in
// the crop window after it opened, and the suggested points in the photo
// window after the photograph is on screen.
#include "base/shared_state.h"
#include "finder/person_finder.h"
#include "finder/person_search.h"
#include "framework/dialogs.h"
#include "photo/crop_frame_view.h"
#include "photo/crop_window.h"
#include "photo/photo_window.h"
#include "pictures/picture_io.h"
#include "pictures/picture_loading.h"
#include "program/program_windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The portrait upscaled to camera size and written as a JPEG, once.
QString cameraPortrait(const char *name, QRect part, QSize size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QLatin1String(name));
    if (!QFile::exists(path)) {
        const QImage portrait = velisto::loadPicture(QStringLiteral(VELISTO_PORTRAIT)).copy(part);
        QImageWriter writer(path, "jpg");
        writer.setQuality(90);
        writer.write(portrait.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return path;
}

// 2:3, as phones take portraits: the crop window opens.
const QString &portraitJpeg()
{
    static const QString path = cameraPortrait("hoch.jpg", QRect(0, 0, 1200, 1800), QSize(4000, 6000));
    return path;
}

// 4:3 around the child: the photograph goes straight to the photo window.
const QString &fourThreeJpeg()
{
    static const QString path = cameraPortrait("vier-drei.jpg", QRect(0, 900, 1200, 900), QSize(5664, 4248));
    return path;
}

void BM_FinderOnCameraJpeg(benchmark::State &run)
{
    velisto::preparePersonFinder();
    for (auto _ : run)
        if (!velisto::suggestPersonInFile(portraitJpeg()))
            run.SkipWithError("no person found");
}
BENCHMARK(BM_FinderOnCameraJpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// What of that is decoding: the reduced copy the finder reads from the file.
void BM_ReducedDecodeOfCameraJpeg(benchmark::State &run)
{
    const QSize working(velisto::kFinderWorkingSide, velisto::kFinderWorkingSide);
    for (auto _ : run)
        benchmark::DoNotOptimize(velisto::readPreview(portraitJpeg(), working)
                                     .picture.scaled(working, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
BENCHMARK(BM_ReducedDecodeOfCameraJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

// The batch renderer's --suggest on one photograph, start to end.
void BM_SuggestCommand(benchmark::State &run)
{
    for (auto _ : run) {
        QProcess process;
        process.start(QStringLiteral(VELISTO_RENDER_PATH), {QStringLiteral("--suggest"), portraitJpeg()});
        if (!process.waitForFinished(60000) || process.exitCode() != 0
            || !process.readAllStandardOutput().contains(','))
            run.SkipWithError("--suggest failed");
    }
}
BENCHMARK(BM_SuggestCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The photo dialog answers with the photograph asked for; messages (the
// missing start picture of the empty data root) are passed over.
class PhotoDialogs : public velisto::Dialogs {
public:
    QString photo;
    void information(QWidget *, const QString &) override {}
    void error(QWidget *, const QString &) override {}
    bool question(QWidget *, const QString &) override { return false; }
    std::optional<QString> text(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return photo; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &, const QString &) override
    {
        return QString();
    }
    velisto::DataSetAnswer chooseDataSet(QWidget *, const velisto::DataSetChoice &) override { return {}; }
    bool print(QWidget *, const velisto::PrintDocument &) override { return false; }
};

// The photo window as the program has it, with the finder unpacked.
struct PhotoWindow {
    QTemporaryDir root;
    velisto::SharedState state;
    PhotoDialogs dialogs;
    velisto::ProgramWindows windows{state, dialogs, root.path()};
    velisto::TForm5 &photo = windows.registry().window<velisto::TForm5>();
    velisto::CropWindow &crop = windows.registry().window<velisto::CropWindow>();

    explicit PhotoWindow(const QString &path)
    {
        dialogs.photo = path;
        velisto::preparePersonFinder();
        photo.setPersonFinder(&velisto::suggestPersonIn);
        state.FreshOpen = 1;
        photo.showAndActivate();
    }

    // Runs the event loop until the condition holds; false after 10 s.
    template <typename Condition>
    bool waitFor(Condition condition)
    {
        QElapsedTimer waited;
        waited.start();
        while (!condition()) {
            if (waited.elapsed() > 10000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
};

// From the crop window on screen (the photo dialog's Return; the window
// shows the reduced copy while the full picture is decoded) to the frame
// around the person.
void BM_SuggestedFrameAfterCropWindowOpens(benchmark::State &run)
{
    PhotoWindow window(portraitJpeg());
    for (auto _ : run) {
        window.photo.Button1Click();
        const QRect opened = window.crop.Image1->frame();
        if (!window.crop.isVisible() || !window.waitFor([&] { return window.crop.Image1->frame() != opened; }))
            run.SkipWithError("no frame suggested");
        run.PauseTiming();
        window.crop.Button2Click();
        window.waitFor([&] { return !window.photo.searchingPerson(); });
        run.ResumeTiming();
    }
}
BENCHMARK(BM_SuggestedFrameAfterCropWindowOpens)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// From the 4:3 photograph on screen (decoded whole) to its suggested points.
void BM_SuggestedPointsAfterPhotographShown(benchmark::State &run)
{
    PhotoWindow window(fourThreeJpeg());
    for (auto _ : run) {
        run.PauseTiming();
        QElapsedTimer shown;
        shown.start();
        window.photo.Button1Click();
        const qint64 loading = shown.elapsed();
        run.ResumeTiming();
        if (!window.waitFor([&] { return window.photo.suggestedChakra6() && window.photo.suggestedChakra1(); }))
            run.SkipWithError("no points suggested");
        run.counters["Laden_ms"] = static_cast<double>(loading);
    }
}
BENCHMARK(BM_SuggestedPointsAfterPhotographShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
