#include "history/history_chart.h"

#include "base/chakra_names.h"
#include "base/colour_value.h"
#include "charts/calendar_axis.h"
#include "charts/readable_colour.h"
#include "framework/program_font.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace velisto {
namespace {

QLineSeries *addSeries(QChart &chart, const QString &name, const QPen &pen)
{
    auto *series = new QLineSeries(&chart);
    series->setName(name);
    series->setPointsVisible(true); // a single visit is a point, not an empty line
    chart.addSeries(series);
    series->setPen(pen); // after adding: the chart's theme colours a series it adds
    return series;
}

// The height one value label needs, in the chart's units.
constexpr qreal kValueLabelsHeight = 18;
// The width one date label needs ("Sept. 2026", "15.03." and the room between).
constexpr qreal kDateLabelWidth = 80;

// The date axis's ticks for the history, at most mostLabels of them.
void setCalendar(QCategoryAxis &dates, const ClientHistory &history, int mostLabels)
{
    // Kept, so that a chart is laid out anew only when its labels change.
    dates.setProperty("mostLabels", mostLabels);
    if (history.visits.isEmpty())
        return;
    const CalendarAxis calendar = calendarAxis(history.visits.last().moment, history.visits.first().moment, mostLabels);
    for (const QString &label : dates.categoriesLabels())
        dates.remove(label);
    dates.setTitleText(calendar.title);
    // A category ends at its tick; the first one begins just before the axis.
    dates.setStartValue(qreal(calendar.start.toMSecsSinceEpoch()) - 1);
    for (const CalendarTick &tick : calendar.ticks)
        dates.append(tick.label, qreal(tick.at.toMSecsSinceEpoch()));
    dates.setRange(qreal(calendar.start.toMSecsSinceEpoch()), qreal(calendar.end.toMSecsSinceEpoch()));
}

// Ticks of 10 % where the height holds them, else of 20 % or 50 % (on a 0-100 % axis).
int valueTicks(const ClientHistory &history, qreal height)
{
    if (historyAxisTop(history) != 100)
        return height >= 6 * kValueLabelsHeight ? 6 : 3;
    if (height >= 11 * kValueLabelsHeight)
        return 11;
    return height >= 6 * kValueLabelsHeight ? 6 : 3;
}

} // namespace

void fitHistoryChart(QChart &chart, const ClientHistory &history, const QRectF &plotArea)
{
    const QList<QAbstractAxis *> horizontal = chart.axes(Qt::Horizontal);
    const QList<QAbstractAxis *> vertical = chart.axes(Qt::Vertical);
    if (horizontal.isEmpty() || vertical.isEmpty())
        return;
    auto *dates = static_cast<QCategoryAxis *>(horizontal.first());
    const int mostLabels = std::clamp(int(plotArea.width() / kDateLabelWidth), 2, kMostCalendarLabels);
    if (dates->property("mostLabels").toInt() != mostLabels)
        setCalendar(*dates, history, mostLabels);
    auto *values = static_cast<QValueAxis *>(vertical.first());
    const int ticks = valueTicks(history, plotArea.height());
    if (values->tickCount() != ticks)
        values->setTickCount(ticks);
}

// Starting at 100 keeps low values comparable between clients: a largest value of 80 still gives
// 100, while 130 gives 130.
int historyAxisTop(const ClientHistory &history)
{
    int top = 100;
    for (const ClientVisit &visit : history.visits) {
        for (int k = 1; k <= kChakraCount; ++k)
            top = std::max(top, int(visit.intensities[k]));
        top = std::max(top, visit.overall);
    }
    return top;
}

QChart *historyChart(const ClientHistory &history, const std::array<std::int32_t, kChakraCount + 1> &colours,
                     ChartLook look)
{
    auto *chart = new QChart;
    chart->setTheme(look == ChartLook::Screen ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    if (look == ChartLook::Screen)
        chart->setBackgroundBrush(Qt::black);
    chart->legend()->setAlignment(Qt::AlignRight);
    QFont font = programFont();
    font.setPixelSize(12);
    chart->legend()->setFont(font);

    QList<QLineSeries *> series;
    for (int k = 1; k <= kChakraCount; ++k) {
        const QColor colour(rgbFromBgr(colours[k]));
        // On paper a light colour (yellow) is darkened until it can be read on white.
        series << addSeries(*chart, chakraName(k),
                            QPen(look == ChartLook::Paper ? readableOn(colour, Qt::white) : colour, 2));
    }
    const QColor overallColour = look == ChartLook::Screen ? Qt::white : Qt::black;
    series << addSeries(*chart, QStringLiteral("Gesamt"), QPen(overallColour, 3, Qt::DashLine));
    // Oldest first along the time axis; each line handed over whole, since
    // every single append makes the chart lay its points out anew.
    std::array<QList<QPointF>, kChakraCount + 1> points;
    for (auto visit = history.visits.crbegin(); visit != history.visits.crend(); ++visit) {
        const qreal at = qreal(visit->moment.toMSecsSinceEpoch());
        for (int k = 1; k <= kChakraCount; ++k)
            points[k - 1].append({at, qreal(visit->intensities[k])});
        points[kChakraCount].append({at, qreal(visit->overall)});
    }
    for (int s = 0; s <= kChakraCount; ++s)
        series[s]->replace(points[s]);

    // The time axis as a calendar: its labels on days, Mondays or months.
    auto *dates = new QCategoryAxis(chart);
    dates->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dates->setLabelsFont(font);
    dates->setTitleText(QStringLiteral("Datum"));
    setCalendar(*dates, history, kMostCalendarLabels);
    auto *values = new QValueAxis(chart);
    values->setRange(0, historyAxisTop(history));
    values->setLabelFormat(QStringLiteral("%d %"));
    values->setTitleText(QStringLiteral("Intensität"));
    values->setLabelsFont(font);
    values->setTickCount(valueTicks(history, kValueLabelsHeight * 11));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    for (QLineSeries *line : series) {
        line->attachAxis(dates);
        line->attachAxis(values);
    }
    return chart;
}

} // namespace velisto
