#pragma once
// The evaluation chart of one aura photo: a bar per chakra with its value,
// name and question, and the overall intensity, drawn on a 640 x 480 picture.
#include "base/shared_state.h"
#include "charts/chart_canvas.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>

namespace velisto {

constexpr QSize kEvaluationChartSize(640, 480);

// The overall intensity: the sum of chakras 1..7 divided by 7, rounded.
int overallIntensity(const std::array<std::uint8_t, 8> &intensities);

// The whole chart of the state, to be drawn at any size. Its texts need the
// fonts of a running QGuiApplication.
ChartDrawing evaluationDrawing(const SharedState &state);

// Draws the whole chart from the state. A null picture is first made
// 640 x 480 (RGB32); otherwise the picture is drawn over as it is.
void Evaluation(QImage &chart, const SharedState &state);

// A new chart of the state.
QImage evaluationChart(const SharedState &state);

} // namespace velisto
