#pragma once
// Where the comparison window puts its pictures: pure arithmetic, so tests
// can check it with tables.
#include "charts/chart_canvas.h"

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

} // namespace velisto
