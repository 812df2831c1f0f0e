// The main window's colour field: how many pictures per second the drawing
// allows at the 1 ms interval. One frame is a pattern drawn on the 223 x 137
// surface plus its stretching to the 715 x 469 display.
#include "start_page/colour_field.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using velisto::ColourField;

namespace {

ColourField fullField()
{
    ColourField field;
    field.LevelB = field.LevelG = field.LevelR = 200;
    return field;
}

void BM_DrawPatternRowByRow(benchmark::State &state)
{
    ColourField field = fullField();
    int p = 0;
    for (auto _ : state) {
        field.drawPattern(1 + p++ % velisto::kColourPatternCount);
        benchmark::DoNotOptimize(field.surface().constBits());
    }
}
BENCHMARK(BM_DrawPatternRowByRow);

void BM_DrawPatternPointByPoint(benchmark::State &state)
{
    ColourField field = fullField();
    int p = 0;
    for (auto _ : state) {
        field.drawPatternPointByPoint(1 + p++ % velisto::kColourPatternCount);
        benchmark::DoNotOptimize(field.surface().constBits());
    }
}
BENCHMARK(BM_DrawPatternPointByPoint);

// Drawing, stretching as the display does (no smoothing) and advancing the caps.
void BM_WholeFrame(benchmark::State &state)
{
    ColourField field = fullField();
    field.LevelFloor = 100;
    field.LevelStep = 25;
    QImage display(715, 469, QImage::Format_RGB32);
    int p = 0;
    for (auto _ : state) {
        field.drawPattern(1 + p++ % velisto::kColourPatternCount);
        QPainter painter(&display);
        painter.drawImage(display.rect(), field.surface());
        painter.end();
        field.advanceLevels();
        benchmark::DoNotOptimize(display.constBits());
    }
}
BENCHMARK(BM_WholeFrame);

} // namespace

BENCHMARK_MAIN();
