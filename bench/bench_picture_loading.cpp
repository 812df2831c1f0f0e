// A 35-megapixel camera JPEG loaded as the photo window loads it
// (PictureLoading: the reduced copy at once, the full picture on a worker):
// how long the window's thread takes to drop a loading whose full decode
// is still under way (another photograph chosen, the window closed), and,
// for comparison, the loading itself and the full picture from it.
#include "camera_jpeg.h"
#include "pictures/picture_loading.h"
#include "pictures/picture_workers.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QSize kCropWindowArea(640, 480);

// Only the destruction is timed: the loading is made right before it, so
// its full decode has just begun.
void BM_DropWhileDecoding(benchmark::State &state)
{
    const QString path = largeCameraJpeg();
    for (auto _ : state) {
        auto loading = std::make_unique<velisto::PictureLoading>(path, kCropWindowArea);
        QElapsedTimer clock;
        clock.start();
        loading.reset();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        // The dropped decode ends on its worker before the next one starts.
        velisto::photographWorkers().waitForDone();
    }
}
BENCHMARK(BM_DropWhileDecoding)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

// The constructor: the file read and the reduced copy made.
void BM_LoadingWithReducedCopy(benchmark::State &state)
{
    const QString path = largeCameraJpeg();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        velisto::PictureLoading loading(path, kCropWindowArea);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        benchmark::DoNotOptimize(loading.picture());
    }
}
BENCHMARK(BM_LoadingWithReducedCopy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// From the start of the loading to the full picture in hand.
void BM_LoadingToFullPicture(benchmark::State &state)
{
    const QString path = largeCameraJpeg();
    for (auto _ : state) {
        velisto::PictureLoading loading(path, kCropWindowArea);
        benchmark::DoNotOptimize(loading.picture());
    }
}
BENCHMARK(BM_LoadingToFullPicture)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
