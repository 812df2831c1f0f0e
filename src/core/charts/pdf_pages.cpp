/*
 * Turns a list of page painters into a function that writes them to a device as one PDF. Nothing
 * is drawn until that function runs; it returns false when painting cannot begin, a page cannot be
 * added or the end fails.
 */
#include "charts/pdf_pages.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace velisto {

ContentWriter pdfPagesContent(const QList<PagePainter> &pages, QPageLayout::Orientation orientation,
                              const QString &title)
{
    return [pages, orientation, title](QIODevice &file) {
        QPdfWriter writer(&file);
        // The printer's high resolution, so the page reads the same numbers.
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
        writer.setCreator(QStringLiteral("Velisto-Fotografie"));
        writer.setTitle(title);
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        for (qsizetype page = 0; page < pages.size(); ++page) {
            // The writer opens with its first page, so only later ones are added.
            if (page > 0 && !writer.newPage())
                return false;
            // Keeps one page's pen or transform from reaching the next.
            painter.save();
            pages[page](painter, writer.width(), writer.height());
            painter.restore();
        }
        return painter.end();
    };
}

} // namespace velisto
