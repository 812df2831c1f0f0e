#pragma once
// The printed landscape page of a comparison: both aura pictures side by
// side above the comparison chart. Where each goes is pure arithmetic, so
// tests can check it with tables.
#include "charts/chart_canvas.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace velisto {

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
