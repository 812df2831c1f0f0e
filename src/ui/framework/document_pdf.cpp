/*
 * Draws a document's pages one after the other through a single painter into a PDF held in memory,
 * and returns its bytes.
 */
#include "framework/document_pdf.h"

#include "base/error.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace velisto {

QByteArray documentPdf(const PrintDocument &document)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        // The inner block destroys painter and writer before the buffer is read below.
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), document.orientation, QMarginsF()));
        writer.setCreator(QStringLiteral("Velisto-Fotografie"));
        writer.setTitle(document.name);
        QPainter painter;
        if (!painter.begin(&writer))
            throw Error(QStringLiteral("Das PDF „%1“ ließ sich nicht zeichnen.").arg(document.name));
        for (qsizetype page = 0; page < document.pages.size(); ++page) {
            // The writer starts on a first page of its own, so three pages need two calls.
            if (page > 0)
                writer.newPage();
            // Keeps one page's pen, font or transform from carrying over to the next.
            painter.save();
            document.pages[page](painter, writer.width(), writer.height());
            painter.restore();
        }
        if (!painter.end())
            throw Error(QStringLiteral("Das PDF „%1“ ließ sich nicht zeichnen.").arg(document.name));
    }
    return file.data();
}

} // namespace velisto
