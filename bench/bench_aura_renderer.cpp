// The aura renderer on a 6000 x 4000 photograph with all intensities 100,
// chakra 6 at (3000, 600) and chakra 1 at (3000, 2200): the literal
// renderer, the fast one, a plain copy of the picture as the floor, and the
// whole batch run (load BMP, render, save BMP and companion) against a
// straightforward pixel-by-pixel run. Prints the ratios at the end.
#include "aura/aura_colours.h"
#include "aura/aura_renderer.h"
#include "aura/aura_renderer_fast.h"
#include "aura/positioning.h"
#include "data_sets/data_set_file.h"
#include "pictures/picture_allocation.h"
#include "pictures/picture_io.h"
#include "pictures/picture_part.h"
#include "straightforward_render.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>

using namespace velisto;

namespace {

// Times several ways of rendering one generated picture and of taking it from file to file, then
// sets their times against each other. The picture and the temporary folder are built once, on
// first use, and shared by the benchmarks, while the render state is built anew for each pass.
// RatioReporter collects seconds under the benchmarks' full names while they run, and main looks
// these names up afterwards to print the ratios. A byte comparison of the renderers comes before
// the timing and also builds the shared picture, so that no timed loop pays for it.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A photograph-like picture: smooth gradients with some texture.
const QImage &photograph()
{
    static const QImage picture = [] {
        QImage image(kWidth, kHeight, QImage::Format_RGB888);
        for (int y = 0; y < kHeight; ++y) {
            uchar *line = image.scanLine(y);
            for (int x = 0; x < kWidth; ++x) {
                // The gradient ends at 5999 * 255 / 6000 = 254, and the XOR changes only the low
                // four bits, so the value stays within a byte.
                line[3 * x] = static_cast<uchar>((x * 255) / kWidth ^ (y & 15));
                // This sum can pass 255 and then wraps in the cast: at x = 0, y = 3999 it is 254 +
                // 29 = 283, stored as 27.
                line[3 * x + 1] = static_cast<uchar>((y * 255) / kHeight + ((x * 7 + y * 3) & 31));
                line[3 * x + 2] = static_cast<uchar>(((x + y) * 255) / (kWidth + kHeight) ^ (x & 7));
            }
        }
        return image;
    }();
    return picture;
}

SharedState benchmarkState()
{
    SharedState state;
    // Entry 0 is a filler because the loop counts from 1, and kChakraCount may not exceed 7 with
    // this table. BM_VelistoRenderProgram passes the same seven values in decimal (0x00A5FF is
    // 42495), so a change here belongs there too.
    const std::int32_t colours[8] = {0, 0x0000FF, 0x00A5FF, 0x00FFFF, 0x008000, 0xFF0000, 0x82004B, 0xEE82EE};
    for (int k = 1; k <= kChakraCount; ++k) {
        state.ChakraColor[k] = colours[k];
        state.ChakraIntensity[k] = 100;
    }
    // Follows the loop so that it works on a state with colours and intensities filled in.
    SelectColors(state);
    // One x serves both chakras. The program's command line repeats these positions as 3000,600
    // and 3000,2200.
    state.AuraPoint = interpolateAuraPoints(3000, 600, 2200, kHeight);
    return state;
}

// The folder must be declared before photo, whose initialiser uses it. The folder and all outputs
// written into it are removed when the object is destroyed.
struct Files {
    QTemporaryDir folder;
    QString photo = folder.filePath(QStringLiteral("photo.bmp"));
    Files() { savePictureBmp(photograph(), photo); }
};

// The first call writes the 72 MB bitmap, so the benchmarks call this before their loops to keep
// that out of the measured time.
const Files &files()
{
    static const Files instance;
    return instance;
}

void BM_PlainCopy(benchmark::State &run)
{
    const QImage &photo = photograph();
    for (auto _ : run) {
        QImage copy = photo.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}

// The strictest floor: the bytes copied into a fresh picture that the kernel
// backs with huge pages (as the fast renderer's result is), so that nearly
// only the memory traffic is left.
void BM_PlainCopyHugePages(benchmark::State &run)
{
    const QImage &photo = photograph();
    for (auto _ : run) {
        QImage copy = newRgb888Picture(photo.width(), photo.height());
        // Copies 6000 * 3 * 4000 = 72,000,000 bytes in one go, which relies on both pictures
        // having the same line length. A row of 18000 bytes is a multiple of four, so QImage adds
        // no padding to it.
        std::memcpy(copy.bits(), photo.constBits(), static_cast<std::size_t>(photo.sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
    }
}

void BM_RenderReference(benchmark::State &run)
{
    for (auto _ : run) {
        // A fresh state for each pass keeps anything a render may leave in it from reaching the
        // next. Building it counts towards the time.
        SharedState state = benchmarkState();
        QImage aura = renderAuraReference(photograph(), state);
        benchmark::DoNotOptimize(aura.constBits());
    }
}

void BM_RenderFast(benchmark::State &run)
{
    for (auto _ : run) {
        SharedState state = benchmarkState();
        QImage aura = renderAura(photograph(), state);
        benchmark::DoNotOptimize(aura.constBits());
    }
}

// A 4:3 part of the photograph, as the photo window renders it: used in
// place (its rows in the whole photograph) or copied out of it.
void BM_RenderPart(benchmark::State &run)
{
    const QRect part(333, 0, 5333, 4000);
    const QImage picture = run.range(0) ? velisto::pictureInPlace(photograph(), part) : photograph().copy(part);
    for (auto _ : run) {
        SharedState state = benchmarkState();
        QImage aura = renderAura(picture, state);
        benchmark::DoNotOptimize(aura.constBits());
    }
}

void BM_RenderFastOneThread(benchmark::State &run)
{
    for (auto _ : run) {
        SharedState state = benchmarkState();
        // The last argument limits the renderer to one thread, for comparison with the
        // single-threaded memcpy.
        QImage aura = renderAuraFast(photograph(), state, 1);
        benchmark::DoNotOptimize(aura.constBits());
    }
}

// The fast renderer as it runs on processors without AVX-512.
void BM_RenderFastPortable(benchmark::State &run)
{
    for (auto _ : run) {
        SharedState state = benchmarkState();
        QImage aura = renderAuraFast(photograph(), state, std::thread::hardware_concurrency(), RenderKernel::Portable);
        benchmark::DoNotOptimize(aura.constBits());
    }
}

// The steps of velisto-render: load, render, save the picture and its companion.
void BM_WholeRun(benchmark::State &run)
{
    const QString output = files().folder.filePath(QStringLiteral("aura.bmp"));
    for (auto _ : run) {
        SharedState state = benchmarkState();
        QImage aura = renderAura(loadPicture(files().photo), state);
        savePictureBmp(aura, output);
        // Takes the state that the render has just used, so it has to come after renderAura.
        EvalSpeichern(output, state);
    }
}

// The built program itself on the BMP, started as a user would start it.
void BM_VelistoRenderProgram(benchmark::State &run)
{
    const QString folder = files().folder.path();
    // The two-argument arg() fills both places in one pass, so a percent sign in the folder's path
    // is not taken for a placeholder. The relative name photo.bmp must match the one in Files.
    const QByteArray command = QStringLiteral("cd '%1' && '%2' photo.bmp -o program.bmp --chakra6 3000,600 "
                                              "--chakra1 3000,2200 --intensities 100,100,100,100,100,100,100 "
                                              "--colours 255,42495,65535,32768,16711680,8519755,15631086")
                                   .arg(folder, QStringLiteral(VELISTO_RENDER_PATH))
                                   .toLocal8Bit();
    for (auto _ : run) {
        // A failing cd also ends up here, because && passes its status on.
        if (std::system(command.constData()) != 0)
            run.SkipWithError("velisto-render failed");
    }
}

// Only the program's start and end (--version): what loading its shared
// libraries costs, without a photograph.
void BM_VelistoRenderStart(benchmark::State &run)
{
    const QByteArray command =
        QStringLiteral("'%1' --version > /dev/null").arg(QStringLiteral(VELISTO_RENDER_PATH)).toLocal8Bit();
    for (auto _ : run) {
        if (std::system(command.constData()) != 0)
            run.SkipWithError("velisto-render failed");
    }
}

void BM_WholeRunStraightforward(benchmark::State &run)
{
    const QString output = files().folder.filePath(QStringLiteral("aura-straightforward.bmp"));
    for (auto _ : run) {
        SharedState state = benchmarkState();
        straightforwardRun(files().photo, output, state);
    }
}

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainCopyHugePages)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_RenderFast)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderPart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderFastOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderFastPortable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_VelistoRenderProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_VelistoRenderStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_WholeRunStraightforward)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Keeps each benchmark's wall time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // The base class still prints the usual table.
        ConsoleReporter::ReportRuns(runs);
        for (const Run &each : runs) {
            // Leaves out aggregates such as mean and median. The accumulated time covers all
            // iterations, so 2.5 s over 5 of them is kept as 0.5 s, and a name reported again
            // overwrites its earlier value.
            if (each.run_type == Run::RT_Iteration)
                seconds[each.benchmark_name()] = each.real_accumulated_time / static_cast<double>(each.iterations);
        }
    }
    std::map<std::string, double> seconds;
};

void printRatio(const RatioReporter &reporter, const char *what, const std::string &slow, const std::string &fast)
{
    const auto slowTime = reporter.seconds.find(slow);
    const auto fastTime = reporter.seconds.find(fast);
    // A benchmark left out by a filter has no entry, and its ratio is silently dropped. A misspelt
    // name has the same effect.
    if (slowTime == reporter.seconds.end() || fastTime == reporter.seconds.end())
        return;
    // The first time is divided by the second: 3.0 s against 0.125 s prints 24.0x.
    std::printf("%-52s %8.1fx  (%s / %s)\n", what, slowTime->second / fastTime->second, slow.c_str(), fast.c_str());
}

// The figures mean nothing unless all renderers agree to the byte.
void checkSameBytes()
{
    // Each renderer gets its own state, so none starts from what another left behind.
    SharedState referenceState = benchmarkState();
    SharedState fastState = benchmarkState();
    SharedState plainState = benchmarkState();
    const QImage reference = renderAuraReference(photograph(), referenceState);
    const bool fastSame = renderAura(photograph(), fastState) == reference;
    // QImage's comparison treats pictures of different formats as unequal, hence the conversion
    // first. A mismatch is only printed and does not stop the benchmarks.
    const bool plainSame = straightforwardRender(photograph(), plainState).convertToFormat(QImage::Format_RGB888)
                           == reference;
    std::printf("fast renderer gives the reference's bytes: %s\n", fastSame ? "yes" : "NO");
    std::printf("straightforward renderer gives the reference's bytes: %s\n", plainSame ? "yes" : "NO");
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before the first picture is made or loaded.
    raiseImageAllocationLimit();
    // Takes the benchmark library's own options out of argv.
    benchmark::Initialize(&argc, argv);
    const std::string kernel = renderKernelName(RenderKernel::Automatic).toStdString();
    // Has to be set before the run, because the context is printed ahead of the results.
    benchmark::AddCustomContext("render kernel", kernel);
    std::printf("render kernel (BM_RenderFast, BM_WholeRun, velisto-render): %s\n", kernel.c_str());
    checkSameBytes();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "reference / fast renderer (need >= 20):", "BM_RenderReference/iterations:1/real_time",
               "BM_RenderFast/real_time");
    // Here the fast renderer is the numerator, so a smaller figure is better.
    printRatio(reporter, "fast renderer / plain copy (need <= 10):", "BM_RenderFast/real_time",
               "BM_PlainCopy/real_time");
    printRatio(reporter, "reference / portable fast renderer:", "BM_RenderReference/iterations:1/real_time",
               "BM_RenderFastPortable/real_time");
    printRatio(reporter, "fast renderer / huge-page memcpy:", "BM_RenderFast/real_time",
               "BM_PlainCopyHugePages/real_time");
    printRatio(reporter, "fast renderer on one thread / huge-page memcpy:", "BM_RenderFastOneThread/real_time",
               "BM_PlainCopyHugePages/real_time");
    printRatio(reporter,
               "straightforward run / whole run (need >= 10):", "BM_WholeRunStraightforward/iterations:1/real_time",
               "BM_WholeRun/iterations:5/real_time");
    printRatio(reporter, "straightforward run / velisto-render program (need >= 10):",
               "BM_WholeRunStraightforward/iterations:1/real_time", "BM_VelistoRenderProgram/iterations:5/real_time");
    benchmark::Shutdown();
    return 0;
}
