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

} // namespace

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
    if (!history.visits.isEmpty()) {
        const CalendarAxis calendar = calendarAxis(history.visits.last().moment, history.visits.first().moment);
        dates->setTitleText(calendar.title);
        // A category ends at its tick; the first one begins just before the axis.
        dates->setStartValue(qreal(calendar.start.toMSecsSinceEpoch()) - 1);
        for (const CalendarTick &tick : calendar.ticks)
            dates->append(tick.label, qreal(tick.at.toMSecsSinceEpoch()));
        dates->setRange(qreal(calendar.start.toMSecsSinceEpoch()), qreal(calendar.end.toMSecsSinceEpoch()));
    }
    auto *values = new QValueAxis(chart);
    values->setRange(0, historyAxisTop(history));
    values->setLabelFormat(QStringLiteral("%d %"));
    values->setTitleText(QStringLiteral("Intensität"));
    values->setLabelsFont(font);
    values->setTickCount(historyAxisTop(history) == 100 ? 11 : 6);
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    for (QLineSeries *line : series) {
        line->attachAxis(dates);
        line->attachAxis(values);
    }
    return chart;
}

} // namespace velisto
