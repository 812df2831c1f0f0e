#pragma once
// The line chart of a client's history: the seven chakra intensities and
// the overall intensity over the visits' dates, each chakra in its colour,
// 0-100 % (further where a value exceeds 100), with a legend. The one file
// that builds a Qt Charts chart; the window and the printed page show it.
#include "data_sets/client_history.h"

#include <array>
#include <cstdint>

class QRectF;

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace velisto {

enum class ChartLook { Screen, Paper }; // light on black, or dark on white

// A new chart (the caller owns it); colours as the settings hold them
// (0x00BBGGRR, 1..7), on paper darkened where they would not stand out
// from the white page (readableOn). Series 0..6 are chakras 1..7, series 7
// "Gesamt". The time axis is a calendar (calendarAxis).
QChart *historyChart(const ClientHistory &history, const std::array<std::int32_t, kChakraCount + 1> &colours,
                     ChartLook look);

// Fits the axes of a history chart to its plot area: as many date labels
// as its width holds, and value labels in steps its height holds.
void fitHistoryChart(QChart &chart, const ClientHistory &history, const QRectF &plotArea);

// The top of the value axis: 100, or the largest value where one exceeds it.
int historyAxisTop(const ClientHistory &history);

} // namespace velisto
