#pragma once
// The printed pages with the practice's letterhead: every page of a
// document numbered "Seite N von M", and the pages of one visit.
#include "charts/chart_canvas.h"
#include "charts/pdf_pages.h"
#include "handout/handout_page.h"
#include "handout/letterhead.h"

#include <QImage>
#include <optional>

namespace velisto {

// The pages, each with the letterhead and its number; unchanged for an
// empty letterhead.
QList<PagePainter> withLetterhead(const QList<PagePainter> &pages, const Letterhead &letterhead);

// A page that fills its whole area (the history's) drawn, with a
// letterhead, between the letterhead's rules instead, scaled down as a
// whole; unchanged for an empty letterhead.
PagePainter belowLetterhead(const PagePainter &page, const Letterhead &letterhead);

// The pages of one visit: the evaluation page, then "Ihre Chakren" where
// given, with the letterhead.
QList<PagePainter> visitPages(const QImage &picture, const ChartDrawing &chart, const Letterhead &letterhead,
                              const std::optional<HandoutContent> &handout);

} // namespace velisto
