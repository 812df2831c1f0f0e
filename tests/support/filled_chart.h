#pragma once
// A chart drawing of one colour all over, for the page tests: it shows
// where a page puts its chart.
#include "charts/chart_canvas.h"

inline velisto::ChartDrawing filledChart(QSize size, const QColor &colour)
{
    velisto::ChartDrawing chart(size);
    velisto::ChartCanvas canvas(chart);
    canvas.setPen(colour);
    canvas.setBrush(QBrush(colour));
    canvas.rectangle(0, 0, size.width(), size.height());
    return chart;
}
