/*
 * Builds the pages of a document as functions that draw only when they are called with a painter
 * and a page size. visitPages collects the pages and passes them through withLetterhead.
 * belowLetterhead only makes room and draws no letterhead itself, so it has to wrap a page before
 * withLetterhead does; the other way round the letterhead would be shrunk too.
 */
#include "handout/visit_pages.h"

#include "charts/evaluation_page.h"

#include <QPainter>

namespace velisto {

QList<PagePainter> withLetterhead(const QList<PagePainter> &pages, const Letterhead &letterhead)
{
    if (letterhead.isEmpty())
        return pages;
    QList<PagePainter> headed;
    const int count = int(pages.size());
    for (int page = 0; page < count; ++page) {
        // Captured by value, so the function outlives the lists passed in. The count is that of
        // this list: all pages of a document have to be passed together.
        headed << [paint = pages[page], letterhead, page, count](QPainter &painter, int pageWidth, int pageHeight) {
            paint(painter, pageWidth, pageHeight);
            paintLetterhead(painter, pageWidth, pageHeight, letterhead, page + 1, count);
        };
    }
    return headed;
}

PagePainter belowLetterhead(const PagePainter &page, const Letterhead &letterhead)
{
    if (letterhead.isEmpty())
        return page;
    return [page](QPainter &painter, int pageWidth, int pageHeight) {
        const QRect content = letterheadRects(pageWidth, pageHeight).content;
        painter.save();
        // With the origin moved and the smaller size passed on, the page lays itself out as if the
        // content box were the whole sheet.
        painter.translate(content.topLeft());
        page(painter, content.width(), content.height());
        painter.restore();
    };
}

QList<PagePainter> visitPages(const QImage &picture, const ChartDrawing &chart, const Letterhead &letterhead,
                              const std::optional<HandoutContent> &handout)
{
    QList<PagePainter> pages{[picture, chart](QPainter &painter, int pageWidth, int pageHeight) {
        paintEvaluationPage(painter, pageWidth, pageHeight, picture, chart);
    }};
    if (handout) {
        pages << [content = *handout](QPainter &painter, int pageWidth, int pageHeight) {
            paintHandoutPage(painter, pageWidth, pageHeight, content);
        };
    }
    return withLetterhead(pages, letterhead);
}

} // namespace velisto
