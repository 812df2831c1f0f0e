// A 24-megapixel camera JPEG (6000 x 4000) in the photo window: loading it,
// the first paint of the 640 x 480 display (which scales it once), later
// paints, the first chakra click after loading in the real window, and the
// aura render of the loaded photograph.
#include "aura/aura_colours.h"
#include "aura/aura_renderer.h"
#include "aura/positioning.h"
#include "base/shared_state.h"
#include "camera_jpeg.h"
#include "controls/picture_box.h"
#include "framework/dialogs.h"
#include "photo/crop_window.h"
#include "photo/photo_window.h"
#include "pictures/picture_io.h"
#include "program/program_windows.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QImage &loadedPhoto()
{
    static const QImage photo = velisto::loadPicture(cameraJpeg());
    return photo;
}

void BM_LoadCameraJpeg(benchmark::State &run)
{
    for (auto _ : run)
        benchmark::DoNotOptimize(velisto::loadPicture(cameraJpeg()));
}
BENCHMARK(BM_LoadCameraJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new picture in the display, painted once: the scaled copy is made here.
void BM_FirstPaint(benchmark::State &run)
{
    velisto::PictureBox display;
    display.resize(640, 480);
    QImage target(640, 480, QImage::Format_RGB32);
    for (auto _ : run) {
        display.setPicture(loadedPhoto());
        display.render(&target);
    }
}
BENCHMARK(BM_FirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every later paint (a window moved over it, the template shown) uses the copy.
void BM_Repaint(benchmark::State &run)
{
    velisto::PictureBox display;
    display.resize(640, 480);
    display.setPicture(loadedPhoto());
    QImage target(640, 480, QImage::Format_RGB32);
    display.render(&target);
    for (auto _ : run)
        display.render(&target);
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// The photo dialog answers with the camera JPEG; messages (the missing
// start picture of the empty data root) are passed over.
class CameraDialogs : public velisto::Dialogs {
public:
    void information(QWidget *, const QString &) override {}
    void error(QWidget *, const QString &) override {}
    bool question(QWidget *, const QString &) override { return false; }
    std::optional<QString> text(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return cameraJpeg(); }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &, const QString &) override
    {
        return QString();
    }
    velisto::DataSetAnswer chooseDataSet(QWidget *, const velisto::DataSetChoice &) override { return {}; }
    bool print(QWidget *, const velisto::PrintDocument &) override { return false; }
};

// The first chakra click after loading, in the photo window itself: from the
// mouse press on the picture to the painted marker (and guidance text).
// Loading the photograph, taking its 4:3 part, typing the name and the
// first paint after loading are not timed.
void BM_FirstClickAfterLoading(benchmark::State &run)
{
    QTemporaryDir root;
    velisto::SharedState state;
    CameraDialogs dialogs;
    velisto::ProgramWindows windows(state, dialogs, root.path());
    velisto::TForm5 &photo = windows.registry().window<velisto::TForm5>();
    state.FreshOpen = 1;
    photo.showAndActivate();
    const QPointF chakra6(320, 100);
    for (auto _ : run) {
        run.PauseTiming();
        photo.Button1Click();
        // The 3:2 photograph first gets its 4:3 part chosen: "Übernehmen".
        windows.registry().window<velisto::CropWindow>().Button1Click();
        photo.Edit1->clear(); // the name typed anew arms the first click again
        photo.Edit1->setText(QStringLiteral("Anna"));
        QCoreApplication::processEvents();
        run.ResumeTiming();
        QMouseEvent press(QEvent::MouseButtonPress, chakra6, photo.Image1->mapToGlobal(chakra6), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(photo.Image1, &press);
        QCoreApplication::processEvents();
        run.PauseTiming();
        if (photo.clickState() != velisto::ChakraPositioning::WaitChakra1)
            run.SkipWithError("the chakra 6 click was not accepted");
        run.ResumeTiming();
    }
}
BENCHMARK(BM_FirstClickAfterLoading)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_RenderLoadedPhoto(benchmark::State &run)
{
    velisto::SharedState state;
    state.AuraPoint = velisto::interpolateAuraPoints(3000, 600, 2200, kCameraHeight);
    state.ChakraIntensity.fill(100);
    state.ChakraColor = {0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFF0000, 0x800080, 0xFF80FF};
    velisto::SelectColors(state);
    for (auto _ : run)
        benchmark::DoNotOptimize(velisto::renderAura(loadedPhoto(), state));
}
BENCHMARK(BM_RenderLoadedPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
