#pragma once
// The page "Ihre Chakren" a client takes home: for each chakra its name,
// colour and value as a bar with the text for its band, then the overall
// value with its text, the practitioner's note, and where earlier visits
// exist a small chart of the last ones. Portrait A4, drawn as vectors.
#include "base/shared_state.h"
#include "data_sets/client_history.h"
#include "handout/chakra_meanings.h"

#include <QColor>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

class QPainter;

namespace velisto {

// One visit in the chart of the visits: its date and values.
struct HandoutVisit {
    QString date;                                             // TT.MM.JJJJ
    std::array<std::uint8_t, kChakraCount + 1> intensities{}; // 1..7
    int overall = 0;
};

// At most this many visits are charted, the newest.
constexpr int kChartedVisits = 10;

struct HandoutContent {
    QString personName;
    QString recorded;                                         // "15.12.2026, 14:05 Uhr"
    std::array<std::uint8_t, kChakraCount + 1> intensities{}; // 1..7
    std::array<QColor, kChakraCount + 1> colours{};           // 1..7, the chakras' own colours
    ChakraMeanings meanings;
    QString note;
    QList<HandoutVisit> visits; // oldest first, this one last; charted from two on
};

// The page's content for the data set the state holds.
HandoutContent handoutContent(const SharedState &state, const ChakraMeanings &meanings, const QString &note);

// Puts the person's visits before the one at picturePath ahead of the
// content's own: where the history holds that set, the visits older than
// it, otherwise (a set not saved yet) all of them.
void addEarlierVisits(HandoutContent &content, const ClientHistory &history, const QString &picturePath);

// The visits to chart: the newest kChartedVisits, oldest first.
QList<HandoutVisit> chartedVisits(QList<HandoutVisit> visits);

// Draws the page on a page of the given printable size in device pixels,
// between the letterhead's rules (letterheadRects().content).
void paintHandoutPage(QPainter &painter, int pageWidth, int pageHeight, const HandoutContent &content);

} // namespace velisto
