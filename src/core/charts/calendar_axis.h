#pragma once
// The time axis of a chart over dated visits, read like a calendar: a range
// around the first and the last moment with ticks on days (a few days),
// Mondays (a few weeks) or the first days of months (longer), at most as
// many labels as fit, so that the axis says on which day a visit was.
#include <QDateTime>
#include <QList>
#include <QString>

namespace velisto {

struct CalendarTick {
    QDateTime at;  // midnight of the tick's day
    QString label; // "15.03." for days and weeks, "Jan. 2026" for months, "2026" for years
};

struct CalendarAxis {
    QDateTime start;           // midnight, before the first moment
    QDateTime end;             // midnight, after the last moment
    QList<CalendarTick> ticks; // from start on, oldest first
    QString title;             // "Datum", with the year where the labels leave it out: "Datum (2026)"
};

// The most labels an axis gets unless its width allows fewer.
constexpr int kMostCalendarLabels = 7;

// The axis for moments from first to last (first <= last; the same moment
// for a single visit, which then stands in the middle of a week of days),
// with at most mostLabels labels (at least 2).
CalendarAxis calendarAxis(const QDateTime &first, const QDateTime &last, int mostLabels = kMostCalendarLabels);

} // namespace velisto
