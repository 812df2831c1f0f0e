#pragma once
// The printed pages of a client's history on A4 in landscape, drawn as
// vectors: the name, the period, the chart and the table's newest rows on
// the first page, the rest of the table on as many pages as it needs, its
// rows the same size on every page.
#include "data_sets/client_history.h"

#include <array>
#include <cstdint>

class QPainter;

namespace velisto {

// How many pages the history prints on: 1, and more where the table needs them.
int historyPageCount(const ClientHistory &history);

// Draws page `page` (0 for the first) on the painter's device, whose
// printable area is pageWidth x pageHeight device pixels (any resolution);
// numbered "Seite N von M" at its foot where more than one page is printed,
// unless a letterhead numbers the pages.
void paintHistoryPage(QPainter &painter, int pageWidth, int pageHeight, const ClientHistory &history,
                      const std::array<std::int32_t, kChakraCount + 1> &colours, int page, bool numbered = true);

// "1 Besuch", "10 Besuche".
QString visitCount(const ClientHistory &history);

// The name a history's file is offered under: "NAME Verlauf" (any "/" or
// "\" made "-", so the file stays in its folder), without an extension.
QString historyFileBaseName(const QString &personName);

} // namespace velisto
