#pragma once
// The printed page of one aura photo: the aura picture above its evaluation
// chart on a portrait page. Drawn on any QPainter, so a printer, a PDF or a
// plain picture can take it.
#include "charts/chart_canvas.h"
#include "files/save_file.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace velisto {

struct EvaluationPageRects {
    QRect picture;
    QRect chart;
};

// The page rectangle between the given edges; right and bottom exclusive.
QRect spanning(int left, int top, int right, int bottom);

// Where the picture and the chart go on a page of the given printable size
// in device pixels: both between a fifth of the width from either side, the
// picture from 4/32 to 15/32 of the height, the chart from 18/32 to 29/32
// (each 32nd rounded down first).
EvaluationPageRects evaluationPageRects(int pageWidth, int pageHeight);

// A copy of the picture with a black frame two pixels wide along its edges.
QImage framedCopy(const QImage &picture);

// Stretches the framed picture into its rectangle and draws the chart into
// its own, for the device: as vectors and text on a printer or in a PDF.
void paintEvaluationPage(QPainter &painter, int pageWidth, int pageHeight, const QImage &picture,
                         const ChartDrawing &chart);

// The page as a PDF file's content, drawn as saveEvaluationPagePdf draws it.
ContentWriter evaluationPagePdfContent(const QImage &picture, const ChartDrawing &chart, const QString &title);

// Writes the printed page as a PDF file: an A4 portrait page drawn exactly
// as the printer draws it, with the title (pageTitle) in its document
// information. Written through a temporary file, so a failure leaves an old
// file whole; throws Error with the German message.
void saveEvaluationPagePdf(const QString &path, const QImage &picture, const ChartDrawing &chart, const QString &title);

} // namespace velisto
