#include "history/history_chart.h"

#include "base/chakra_names.h"
#include "base/colour_value.h"
#include "framework/program_font.h"

#include <QChart>
#include <QDateTimeAxis>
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
    for (int k = 1; k <= kChakraCount; ++k)
        series << addSeries(*chart, chakraName(k), QPen(QColor(rgbFromBgr(colours[k])), 2));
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

    auto *dates = new QDateTimeAxis(chart);
    dates->setFormat(QStringLiteral("dd.MM.yyyy"));
    dates->setTitleText(QStringLiteral("Datum"));
    dates->setLabelsFont(font);
    if (!history.visits.isEmpty()) {
        // A day's margin on both sides keeps the first and last point off the frame.
        const QDateTime first = history.visits.last().moment;
        const QDateTime last = history.visits.first().moment;
        const qint64 margin = std::max<qint64>(first.msecsTo(last) / 20, 12 * 3600 * 1000);
        dates->setRange(first.addMSecs(-margin), last.addMSecs(margin));
        dates->setTickCount(std::clamp(int(history.visits.size()), 2, 8));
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
