#pragma once
// Printed pages as painters, and the PDF file that holds them: the same
// painters draw onto a printer, into a PDF or onto a plain picture.
#include "files/save_file.h"

#include <QList>
#include <QPageLayout>
#include <QString>
#include <functional>

class QPainter;

namespace velisto {

// Draws one page; the page's printable width and height in device pixels.
using PagePainter = std::function<void(QPainter &painter, int pageWidth, int pageHeight)>;

// The pages as a PDF file's content: A4 pages of the orientation without
// margins, at the printer's high resolution, with the title in the
// document information.
ContentWriter pdfPagesContent(const QList<PagePainter> &pages, QPageLayout::Orientation orientation,
                              const QString &title);

} // namespace velisto
