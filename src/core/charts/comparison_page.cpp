/*
 * Lays out and paints the printed comparison page, with the pictures drawn as bitmaps and the
 * chart replayed from its recorded steps.
 */
#include "charts/comparison_page.h"

#include "charts/evaluation_page.h"

namespace velisto {

ComparisonPageRects comparisonPageRects(int pageWidth, int pageHeight)
{
    // Whole units come first, so edges are exact multiples: at height 2400 the pictures end at 15
    // * 75 = 1125 and the chart starts at 5 * 240 = 1200.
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
    painter.save();
    // Stretched pixel by pixel, as a bitmap is stretched onto a printer.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rects.picture1, framedCopy(picture1));
    painter.drawImage(rects.picture2, framedCopy(picture2));
    painter.restore();
    chart.paint(painter, rects.chart);
}

} // namespace velisto
