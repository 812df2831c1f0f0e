/*
 * Computes the comparison window's picture rectangles from a grid with margins and gaps of 30
 * pixels, then replaces the enlarged view by a centred one when the chart is shown alone.
 */
#include "charts/comparison_layout.h"

#include "base/arithmetic.h"
#include "charts/comparison_chart.h"
#include "charts/evaluation_page.h"

namespace velisto {
ComparisonViewRects HandleSize(const QSize &windowSize, const QRect &button, bool fullScreen, std::uint8_t EvalOnlyView)
{
    const int top = fullScreen ? 45 : 30;
    // The 90 pixels are the left margin, the gap between the pictures and the gap before the
    // button: with the button at 1000, w is 455 and Image2 runs from 515 to 970.
    const int w = int(Round((button.left() - 90) / 2.0));
    const int h = int(Round((windowSize.height() - 120) / 2.0));

    ComparisonViewRects rects;
    rects.Image1 = QRect(30, top, w, h);
    rects.Image2 = QRect(w + 60, top, w, h);
    rects.ImageEval = QRect(30, top + h + 30, 2 * w + 30, h);
    if (EvalOnlyView == 0) {
        rects.Image0 = QRect(30, top, 2 * w + 30, 2 * h + 30);
        return rects;
    }
    const QSize chart = kComparisonChartSize;
    int width = windowSize.width() - button.width() - 90;
    if (chart.width() < width)
        width = chart.width();
    // Centres the chart in the space left of the button.
    const int left = int(Div(windowSize.width() - button.width() - 60 - width, 2));
    // The chart's proportions, as one exact quotient before rounding.
    const int height = int(Round(double(chart.height()) * width / chart.width()));
    // Centred on the window's height less 30, regardless of full-screen mode.
    const int chartTop = int(Div(windowSize.height() - 30 - height, 2));
    rects.Image0 = QRect(left, chartTop, width, height);
    return rects;
}

} // namespace velisto
