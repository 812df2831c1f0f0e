/*
 * Computes the rectangles of the comparison window and of its printed page, and paints that page.
 * The window layout works with gaps of 30 pixels, the page layout with whole fractions of the
 * printable size. paintComparisonPage takes its places from comparisonPageRects, so a change there
 * moves the printed pictures and the chart as well.
 */
#include "comparison_layout.h"

#include "arithmetic.h"
#include "comparison_chart.h"
#include "evaluation_page.h"

namespace velisto {
ComparisonViewRects HandleSize(const QSize &windowSize, const QRect &button, bool fullScreen,
                               std::uint8_t EvalOnlyView)
{
    const int top = fullScreen ? 45 : 30;
    // The 90 are three gaps: at the left edge, between the pictures and before the button. With
    // the button at 1000, w is 455 and the second picture runs from 515 to 970.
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
    const int left = int(Div(windowSize.width() - button.width() - 60 - width, 2));
    // The chart's proportions, as one exact quotient before rounding.
    const int height = int(Round(double(chart.height()) * width / chart.width()));
    const int chartTop = int(Div(windowSize.height() - 30 - height, 2));
    rects.Image0 = QRect(left, chartTop, width, height);
    return rects;
}

ComparisonPageRects comparisonPageRects(int pageWidth, int pageHeight)
{
    // Dividing before multiplying keeps the edges on whole units: a width of 3600 or 3635 gives u
    // = 100, and the first picture runs from 500 to 1700.
    const int u = pageWidth / 36;
    const int v = pageHeight / 32;
    const int t = pageHeight / 10;
    return {spanning(5 * u, 4 * v, 17 * u, 15 * v), spanning(20 * u, 4 * v, 32 * u, 15 * v),
            spanning(6 * u, 5 * t, 31 * u, 9 * t)};
}

void paintComparisonPage(QPainter &painter, int pageWidth, int pageHeight, const QImage &picture1,
                         const QImage &picture2, const ChartDrawing &chart)
{
    const ComparisonPageRects rects = comparisonPageRects(pageWidth, pageHeight);
    // Saving and restoring limits the hint to the two pictures; the chart is painted with the
    // caller's own settings.
    painter.save();
    // Stretched pixel by pixel, as a bitmap is stretched onto a printer.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rects.picture1, framedCopy(picture1));
    painter.drawImage(rects.picture2, framedCopy(picture2));
    painter.restore();
    chart.paint(painter, rects.chart);
}

} // namespace velisto
