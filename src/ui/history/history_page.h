#pragma once
// The printed page of a client's history: the name and the period, the
// chart and the table, on one A4 page in landscape, drawn as vectors.
#include "data_sets/client_history.h"

#include <array>
#include <cstdint>

class QPainter;

namespace velisto {

// Draws the page on the painter's device, whose printable area is
// pageWidth x pageHeight device pixels (any resolution).
void paintHistoryPage(QPainter &painter, int pageWidth, int pageHeight, const ClientHistory &history,
                      const std::array<std::int32_t, kChakraCount + 1> &colours);

// "1 Besuch", "10 Besuche".
QString visitCount(const ClientHistory &history);

// The name a history's file is offered under: "NAME Verlauf" (any "/" or
// "\" made "-", so the file stays in its folder), without an extension.
QString historyFileBaseName(const QString &personName);

} // namespace velisto
