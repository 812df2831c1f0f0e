#pragma once
// The comparison chart of two data sets on a 900 x 370 picture: for every
// chakra a bar and value of each set, the difference, the chakra's name and
// the second set's question; a last row for the overall intensity. Only one
// data set is in the shared state at a time, so the chart is drawn in two
// passes, and the first keeps what the second needs in a ComparisonState.
#include "base/shared_state.h"
#include "charts/chart_canvas.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>

namespace velisto {

constexpr QSize kComparisonChartSize(900, 370);

// What the first pass keeps of the first data set for the second pass.
struct ComparisonState {
    std::array<std::uint16_t, kChakraCount + 1> FirstSetValues{}; // 1..7
    std::uint16_t FirstSetSum = 0;
    QByteArray FirstSetHeader; // name, date and time, Windows-1252
};

// which = 1: makes the chart a white 900 x 370 drawing and draws the first
// data set from the state, keeping its values in `comparison`.
// which = 2: draws the second data set, the differences, the names and the
// second set's questions over the first pass (over white without one). Any
// other value draws nothing. Its texts need the fonts of a running
// QGuiApplication.
void Evaluation(ChartDrawing &chart, int which, const SharedState &state, ComparisonState &comparison);

// The same pass drawn onto a picture: pass 1 makes it a new white 900 x 370
// picture (RGB32), pass 2 draws over it (over a new white one when it has
// another size).
void Evaluation(QImage &chart, int which, const SharedState &state, ComparisonState &comparison);

// A difference as the chart writes it: a minus sign when negative, no sign
// otherwise, then "%" ("-7%", "10%", "0%").
QString signedPercent(long long difference);

// The overall difference: the second set's mean minus the first's, each sum
// divided by 7 unrounded, the difference rounded.
long long overallDifference(std::uint16_t firstSum, std::uint16_t secondSum);

} // namespace velisto
