/*
 * Lays out and draws one portrait page, a framed picture above a chart, and offers the same
 * drawing as PDF content. The geometry comes from the page size in device pixels, so one drawing
 * path fits every resolution. The PDF content calls paintEvaluationPage with the size its writer
 * reports, and saving passes that content on to saveThroughTemporary.
 */
#include "charts/evaluation_page.h"

#include "charts/pdf_pages.h"
#include "files/save_file.h"

namespace velisto {
QRect spanning(int left, int top, int right, int bottom)
{
    // Built from a size, because QRect made from two corner points would count the right and
    // bottom edges as inside.
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

EvaluationPageRects evaluationPageRects(int pageWidth, int pageHeight)
{
    // A page of 1000 by 3200 gives left 200, right 800 and row 100: the picture runs from 400 to
    // 1500, the chart from 1800 to 2900.
    const int left = pageWidth / 5;
    const int right = pageWidth - pageWidth / 5;
    const int row = pageHeight / 32;
    return {spanning(left, row * 4, right, row * 15), spanning(left, row * 18, right, row * 29)};
}

QImage framedCopy(const QImage &picture)
{
    // The frame goes on the printed copy only: the picture itself stays as
    // it is, so saving it after printing writes it without a frame.
    QImage framed = picture.copy();
    // A null picture has no pixels for a painter to begin on.
    if (framed.isNull())
        return framed;
    const int width = framed.width();
    const int height = framed.height();
    QPainter painter(&framed);
    painter.fillRect(0, 0, width, 2, Qt::black);
    painter.fillRect(0, height - 2, width, 2, Qt::black);
    painter.fillRect(0, 0, 2, height, Qt::black);
    painter.fillRect(width - 2, 0, 2, height, Qt::black);
    return framed;
}

void paintEvaluationPage(QPainter &painter, int pageWidth, int pageHeight, const QImage &picture,
                         const ChartDrawing &chart)
{
    const EvaluationPageRects rects = evaluationPageRects(pageWidth, pageHeight);
    // Saved so that the render hint does not carry over into the chart.
    painter.save();
    // Stretched pixel by pixel, as a bitmap is stretched onto a printer.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rects.picture, framedCopy(picture));
    painter.restore();
    chart.paint(painter, rects.chart);
}

ContentWriter evaluationPagePdfContent(const QImage &picture, const ChartDrawing &chart, const QString &title)
{
    // Picture and chart are captured by value, since the content may run after the arguments are
    // gone.
    return pdfPagesContent({[picture, chart](QPainter &painter, int pageWidth, int pageHeight) {
                               paintEvaluationPage(painter, pageWidth, pageHeight, picture, chart);
                           }},
                           QPageLayout::Portrait, title);
}

void saveEvaluationPagePdf(const QString &path, const QImage &picture, const ChartDrawing &chart, const QString &title)
{
    saveThroughTemporary(path, evaluationPagePdfContent(picture, chart, title));
}

} // namespace velisto
