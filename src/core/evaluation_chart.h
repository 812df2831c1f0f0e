#pragma once
// The evaluation chart of one aura photo: a bar per chakra with its value,
// name and question, and the overall intensity, drawn on a 640 x 480 picture.
// Also the cutting of question texts into display lines, which the
// comparison chart uses too.
#include "chart_canvas.h"
#include "shared_state.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>

namespace velisto {

constexpr QSize kEvaluationChartSize(640, 480);

// Where successive NextTextLine calls over one text stand: 1-based character
// positions, 16-bit like the positions they stand for.
struct LineCursor {
    std::uint16_t Start = 0;
    std::uint16_t Cut = 0;
};

// The next display line of a Windows-1252 text. Mode 1 begins the text,
// modes 2 and 3 continue after the previous line; any other mode looks at
// the same place again. A line is at most `limit` characters and ends just
// before the last blank within the next limit + 1 characters, unless the
// rest of the text fits. With no blank there the line is empty, and so is
// every further line of that text.
QByteArray NextTextLine(const QByteArray &text, int mode, int limit, LineCursor &cursor);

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
