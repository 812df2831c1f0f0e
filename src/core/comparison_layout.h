#pragma once
// Where the comparison window puts its pictures, and where the printed
// landscape page of a comparison puts them: pure arithmetic, so tests can
// check it with tables.
#include "chart_canvas.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <cstdint>

namespace velisto {

// The four pictures of the comparison window.
struct ComparisonViewRects {
    QRect Image1;    // first aura picture
    QRect Image2;    // second aura picture
    QRect ImageEval; // the chart, under both
    QRect Image0;    // the single enlarged view
};

// HandleSize: the pictures laid out for the window's outer size (frame
// included), the place of its full-screen button (left and width are used),
// whether the window is in full-screen mode and whether the enlarged view
// shows the chart alone (EvalOnlyView 1). The two pictures share the width
// left of the button, the chart lies under them; the enlarged view covers
// all three, or, for the chart alone, is centred left of the button in the
// chart's proportions, never wider than the chart itself. Quotients are
// rounded with halves to even.
ComparisonViewRects HandleSize(const QSize &windowSize, const QRect &button, bool fullScreen,
                               std::uint8_t EvalOnlyView);

// The three pictures on a landscape page of the given printable size in
// device pixels (right and bottom exclusive, counted in 36ths of the width
// and 32nds and 10ths of the height, each rounded down first).
struct ComparisonPageRects {
    QRect picture1;
    QRect picture2;
    QRect chart;
};
ComparisonPageRects comparisonPageRects(int pageWidth, int pageHeight);

// Stretches both pictures, each framed on its printed copy only, into their
// rectangles and draws the chart into its own, for the device: as vectors
// and text on a printer or in a PDF.
void paintComparisonPage(QPainter &painter, int pageWidth, int pageHeight, const QImage &picture1,
                         const QImage &picture2, const ChartDrawing &chart);

} // namespace velisto
