// The person finder: loading its two models, MoveNet-MultiPose on one
// picture, BlazePose on one person; on 24-megapixel camera JPEGs made from
// the real portrait of a child (upscaled to 4000 x 6000, and a 4:3 part of
// it to 5664 x 4248): the finder on one photograph with its own reduced
// decode, that decode alone, "velisto-render --suggest" per photograph
// (with its peak memory), the suggested frame in the crop window after it
// opened, and the crop window opening on the suggested frame of the 4:3
// photograph after it is on screen; "--suggest" on the test photographs of
// 0.1 to 5 megapixels in one call, per photograph.
#include "base/shared_state.h"
#include "finder/movenet_decoding.h"
#include "finder/movenet_square.h"
#include "finder/person_finder.h"
#include "finder/person_search.h"
#include "finder/pose_landmarks.h"
#include "finder/pose_models.h"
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
#include <sys/resource.h>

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

QImage portraitRgb()
{
    return velisto::loadPicture(QStringLiteral(VELISTO_PORTRAIT)).convertToFormat(QImage::Format_RGB888);
}

void BM_LoadModels(benchmark::State &run)
{
    const std::optional<QString> folder = velisto::PoseModels::programFolder();
    if (!folder) {
        run.SkipWithError("no person models");
        return;
    }
    for (auto _ : run)
        benchmark::DoNotOptimize(velisto::PoseModels(*folder));
}
BENCHMARK(BM_LoadModels)->Unit(benchmark::kMillisecond)->UseRealTime();

// MoveNet on its 384 x 384 square, with the decoding of its heads.
void BM_MoveNet(benchmark::State &run)
{
    velisto::PoseModels models(velisto::PoseModels::programFolder().value_or(QString()));
    const QImage rgb = portraitRgb();
    const cv::Mat square = velisto::moveNetSquareOf(velisto::matrixOf(rgb)).square;
    for (auto _ : run)
        benchmark::DoNotOptimize(velisto::decodeMoveNet(models.moveNet(square)));
}
BENCHMARK(BM_MoveNet)->Unit(benchmark::kMillisecond)->UseRealTime();

// BlazePose on one person: the square cut out around them, the model, the
// landmarks and mask read back.
void BM_BlazePosePerPerson(benchmark::State &run)
{
    velisto::PoseModels models(velisto::PoseModels::programFolder().value_or(QString()));
    const QImage rgb = portraitRgb();
    const cv::Mat picture = velisto::matrixOf(rgb);
    // MoveNet's most certain person, in the portrait's pixels.
    const velisto::MoveNetSquare placed = velisto::moveNetSquareOf(picture);
    velisto::MoveNetPerson person = velisto::decodeMoveNet(models.moveNet(placed.square)).front();
    placed.toPicture(person);
    for (auto _ : run)
        benchmark::DoNotOptimize(velisto::PosedPerson(models, picture, person));
}
BENCHMARK(BM_BlazePosePerPerson)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// Runs velisto-render --suggest on the photographs; false when it failed.
bool suggestCommand(const QStringList &photos)
{
    QProcess process;
    process.start(QStringLiteral(VELISTO_RENDER_PATH), QStringList{QStringLiteral("--suggest")} + photos);
    return process.waitForFinished(120000) && process.exitCode() == 0 && process.readAllStandardOutput().contains(',');
}

// The largest resident memory of the programs run so far, in megabytes.
double childrenPeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The batch renderer's --suggest on one photograph, start to end.
void BM_SuggestCommand(benchmark::State &run)
{
    for (auto _ : run)
        if (!suggestCommand({portraitJpeg()}))
            run.SkipWithError("--suggest failed");
    run.counters["Spitze_MB"] = childrenPeakMegabytes();
}
BENCHMARK(BM_SuggestCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// --suggest on the test photographs (0.13 to 2.2 megapixels) and the
// portrait at 5 megapixels, in one call: the time is per photograph, the
// models loaded once among them.
void BM_SuggestCommandPerPhotograph(benchmark::State &run)
{
    QStringList photos;
    for (const char *name :
         {"Portrait_1.jpg", "Portrait_6.jpg", "astronaut.jpg", "chelsea.jpg", "coffee.jpg", "camera.jpg"})
        photos << QStringLiteral(VELISTO_PHOTOS "/") + QLatin1String(name);
    photos << cameraPortrait("fuenf-mp.jpg", QRect(0, 0, 1200, 1800), QSize(1824, 2736));
    for (auto _ : run)
        if (!suggestCommand(photos))
            run.SkipWithError("--suggest failed");
    run.counters["Fotos"] = static_cast<double>(photos.size());
    run.SetItemsProcessed(static_cast<std::int64_t>(run.iterations()) * photos.size());
}
BENCHMARK(BM_SuggestCommandPerPhotograph)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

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

// From the 4:3 photograph on screen (decoded whole; the child in it is so
// small that its points pass the checks only in a part) to the crop window
// on the suggested frame.
void BM_SuggestedFrameOfFourThree(benchmark::State &run)
{
    PhotoWindow window(fourThreeJpeg());
    for (auto _ : run) {
        run.PauseTiming();
        QElapsedTimer shown;
        shown.start();
        window.photo.Button1Click();
        const qint64 loading = shown.elapsed();
        run.ResumeTiming();
        if (!window.waitFor([&] { return window.crop.isVisible() && !window.photo.searchingPerson(); }))
            run.SkipWithError("no frame suggested");
        run.counters["Laden_ms"] = static_cast<double>(loading);
        run.PauseTiming();
        window.crop.Button2Click();
        run.ResumeTiming();
    }
}
BENCHMARK(BM_SuggestedFrameOfFourThree)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
