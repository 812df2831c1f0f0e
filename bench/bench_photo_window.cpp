// A 24-megapixel camera JPEG (6000 x 4000) in the photo window: loading it,
// the first paint of the 640 x 480 display (which scales it once), later
// paints, one chakra marker, and the aura render of the loaded photograph.
#include "aura_colors.h"
#include "aura_renderer.h"
#include "photo_window.h"
#include "picture_box.h"
#include "picture_io.h"
#include "positioning.h"
#include "shared_state.h"

#include <QApplication>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Written once: a photograph-like picture with gradients and detail, so the
// JPEG is of a camera's size (several megabytes), not a flat colour.
const QString &cameraJpeg()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        QImage picture(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) {
            auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                row[x] = qRgb(x * 255 / kWidth, y * 255 / kHeight, (x * 7 + y * 13) % 256);
        }
        const QString file = folder.filePath(QStringLiteral("kamera.jpg"));
        QImageWriter writer(file, "jpg");
        writer.setQuality(90);
        writer.write(picture);
        return file;
    }();
    return path;
}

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

void BM_RenderLoadedPhoto(benchmark::State &run)
{
    velisto::SharedState state;
    state.AuraPoint = velisto::interpolateAuraPoints(3000, 600, 2200, kHeight);
    state.ChakraIntensity.fill(100);
    state.ChakraColor = {0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFF0000, 0x800080, 0xFF80FF};
    velisto::SelectColors(state);
    for (auto _ : run)
        benchmark::DoNotOptimize(velisto::renderAura(loadedPhoto(), state));
}
BENCHMARK(BM_RenderLoadedPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    velisto::raiseImageAllocationLimit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
