#include "charts/calendar_axis.h"

#include <QLocale>
#include <algorithm>

namespace velisto {
namespace {

QDateTime midnight(const QDate &day) { return QDateTime(day, QTime(0, 0)); }

// The smallest of the steps that keeps `count` units to mostLabels labels.
int stepFor(int count, int mostLabels, const std::initializer_list<int> &steps)
{
    for (const int step : steps) {
        if ((count + step - 1) / step <= mostLabels)
            return step;
    }
    return *(steps.end() - 1);
}

QString yearsTitle(const QDate &first, const QDate &last)
{
    if (first.year() == last.year())
        return QStringLiteral("Datum (%1)").arg(first.year());
    return QStringLiteral("Datum (%1–%2)").arg(first.year()).arg(last.year());
}

// Ticks every `step` days from start to end, labelled with day and month.
CalendarAxis dayTicks(const QDate &start, const QDate &end, int step)
{
    CalendarAxis axis{midnight(start), midnight(end), {}, yearsTitle(start, end.addDays(-1))};
    for (QDate day = start; day < end; day = day.addDays(step))
        axis.ticks.append({midnight(day), day.toString(QStringLiteral("dd.MM."))});
    return axis;
}

} // namespace

CalendarAxis calendarAxis(const QDateTime &first, const QDateTime &last, int mostLabels)
{
    mostLabels = std::max(mostLabels, 2);
    const QDate firstDay = first.date();
    const QDate lastDay = last.date();
    const qint64 days = firstDay.daysTo(lastDay);
    if (days <= 10) {
        // A day or two on both sides; a single visit in the middle of a week.
        const qint64 margin = days == 0 ? 3 : 1;
        const QDate start = firstDay.addDays(-margin);
        const QDate end = lastDay.addDays(margin + 1);
        return dayTicks(start, end, stepFor(int(start.daysTo(end)), mostLabels, {1, 2, 3, 4, 7}));
    }
    if (days <= 70) {
        // From the Monday of the first visit's week to the Monday after the last visit.
        const QDate start = firstDay.addDays(1 - firstDay.dayOfWeek());
        const QDate end = lastDay.addDays(8 - lastDay.dayOfWeek());
        return dayTicks(start, end, 7 * stepFor(int(start.daysTo(end) / 7), mostLabels, {1, 2, 3, 4, 5}));
    }
    // From the first visit's month to the end of the last one's, labelled
    // in steps counted from January (quarters, half years, years).
    const int firstMonth = firstDay.year() * 12 + firstDay.month() - 1;
    const int lastMonth = lastDay.year() * 12 + lastDay.month() - 1;
    const int step = stepFor(lastMonth - firstMonth + 1, mostLabels, {1, 2, 3, 6, 12, 24, 60, 120});
    auto monthStart = [](int month) { return QDate(month / 12, month % 12 + 1, 1); };
    const QLocale german(QLocale::German, QLocale::Germany);
    CalendarAxis axis{
        midnight(monthStart(firstMonth)), midnight(monthStart(lastMonth + 1)), {}, QStringLiteral("Datum")};
    // Every run of months as long as the step holds a month of the step.
    for (int month = firstMonth; month <= lastMonth; ++month) {
        if (month % step != 0)
            continue;
        const QDate day = monthStart(month);
        const QString label = step % 12 == 0 ? QString::number(day.year())
                                             : german.toString(day, QStringLiteral("MMM yyyy"));
        axis.ticks.append({midnight(day), label});
    }
    return axis;
}

} // namespace velisto
