/*
 * Paints a history as a single page by scaling the painter once and then drawing in fixed page
 * units, so each position and font size below holds at any resolution. The heading comes first,
 * then the chart, rendered through a temporary scene, then the table in the space that is left.
 * The table takes the visits in stored order, newest first, and is the one part that adapts to
 * their number. The two helpers at the end word the visit count and the file name for the page and
 * for the history window.
 */
#include "history/history_page.h"

#include "data_sets/client_history_csv.h"
#include "framework/program_font.h"
#include "history/history_chart.h"

#include <QChart>
#include <QGraphicsScene>
#include <QPainter>
#include <algorithm>

namespace velisto {
namespace {

// The page is laid out on an A4 landscape page of 1123 x 794 units (96 per
// inch) and scaled onto the device, text and lines staying vectors.
constexpr QSizeF kPage(1123, 794);
constexpr qreal kMargin = 40;
// The width is the page less both margins: 1123 - 2 * 40 = 1043.
constexpr QRectF kChartPlace(kMargin, 92, 1043, 380);
constexpr qreal kTableTop = 490;
constexpr qreal kTableBottom = 754;
constexpr qreal kHeaderHeight = 34;
constexpr qreal kRowHeight = 17;
constexpr qreal kSmallestRowHeight = 12;

// Pixel sizes are page units here, as the painter is scaled; point sizes would depend on the
// device's resolution as well.
QFont pageFont(int pixels, bool bold = false)
{
    QFont font = programFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// One width for each title of historyColumnTitles(): date, time, the chakras, overall. They add up
// to 90 + 60 + 7 * 113 + 70 = 1011, so the table ends at 1051, inside the right margin at 1083. A
// new column needs a width here, or the lookup by index runs past the list.
QList<qreal> columnWidths()
{
    QList<qreal> widths{90, 60};
    for (int k = 1; k <= kChakraCount; ++k)
        widths << 113;
    widths << 70;
    return widths;
}

void paintChart(QPainter &painter, const ClientHistory &history,
                const std::array<std::int32_t, kChakraCount + 1> &colours)
{
    QGraphicsScene scene; // owns the chart
    QChart *chart = historyChart(history, colours, ChartLook::Paper);
    scene.addItem(chart);
    // No view or layout sizes the chart here, so it gets its geometry by hand before it is
    // rendered.
    chart->setGeometry(QRectF(QPointF(0, 0), kChartPlace.size()));
    scene.setSceneRect(chart->geometry());
    // The target rectangle is in the painter's scaled coordinates, so the chart lands in its place
    // on the page at device resolution.
    scene.render(&painter, kChartPlace, scene.sceneRect());
}

void paintTable(QPainter &painter, const ClientHistory &history)
{
    const QList<qreal> widths = columnWidths();
    const QStringList titles = historyColumnTitles();
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setFont(pageFont(11, true));
    qreal x = kMargin;
    for (int c = 0; c < titles.size(); ++c) {
        painter.drawText(QRectF(x + 3, kTableTop, widths[c] - 6, kHeaderHeight),
                         Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, titles[c]);
        x += widths[c];
    }
    const qreal right = x;
    qreal y = kTableTop + kHeaderHeight + 2;
    painter.drawLine(QPointF(kMargin, y), QPointF(right, y));

    // Rows shrink to fit; beyond the smallest size the oldest are left to the CSV.
    const qreal room = kTableBottom - y;
    // The table body starts at y = 526, which leaves 228 units. Ten visits would get 22.8 each and
    // are held to 17, sixteen get 14.25, and thirty would get 7.6 and are raised to 12. The lower
    // bound of 1 avoids dividing by zero when there are no visits.
    const qreal rowHeight = std::clamp(room / std::max<qsizetype>(history.visits.size(), 1), kSmallestRowHeight,
                                       kRowHeight);
    qsizetype shown = std::min<qsizetype>(history.visits.size(), qsizetype(room / rowHeight));
    const bool cut = shown < history.visits.size();
    // One row is given up for the closing note: of thirty visits 19 rows fit, so 18 are drawn and
    // the note counts the other 12.
    if (cut)
        --shown;
    painter.setFont(pageFont(int(rowHeight * 0.65)));
    for (qsizetype row = 0; row < shown; ++row) {
        const ClientVisit &visit = history.visits[row];
        QStringList cells{visit.date(), visit.time()};
        for (int k = 1; k <= kChakraCount; ++k)
            cells << QString::number(visit.intensities[k]) + QStringLiteral(" %");
        cells << QString::number(visit.overall) + QStringLiteral(" %");
        x = kMargin;
        for (int c = 0; c < cells.size(); ++c) {
            painter.drawText(QRectF(x + 3, y, widths[c] - 6, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, cells[c]);
            x += widths[c];
        }
        y += rowHeight;
    }
    if (cut)
        painter.drawText(QRectF(kMargin + 3, y, right - kMargin, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("… und %1 frühere Besuche").arg(history.visits.size() - shown));
}

} // namespace

void paintHistoryPage(QPainter &painter, int pageWidth, int pageHeight, const ClientHistory &history,
                      const std::array<std::int32_t, kChakraCount + 1> &colours)
{
    painter.save();
    // The smaller ratio keeps the proportions and fits the whole page: a device of 2246 x 1700
    // gives 2, not 2.14.
    const qreal scale = std::min(pageWidth / kPage.width(), pageHeight / kPage.height());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setFont(pageFont(24, true));
    painter.drawText(QRectF(kMargin, 28, kPage.width() - 2 * kMargin, 34), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Verlauf – ") + history.personName);
    painter.setFont(pageFont(13));
    QString period = QStringLiteral("Zeitraum: %1, %2").arg(historyPeriod(history), visitCount(history));
    if (history.unread.size() == 1)
        period += QStringLiteral("; 1 Datensatz nicht lesbar");
    else if (history.unread.size() > 1)
        period += QStringLiteral("; %1 Datensätze nicht lesbar").arg(history.unread.size());
    painter.drawText(QRectF(kMargin, 62, kPage.width() - 2 * kMargin, 22), Qt::AlignLeft | Qt::AlignVCenter, period);
    paintChart(painter, history, colours);
    paintTable(painter, history);
    // Hands the painter back with the caller's scale, pen and font.
    painter.restore();
}

QString visitCount(const ClientHistory &history)
{
    return history.visits.size() == 1 ? QStringLiteral("1 Besuch")
                                      : QStringLiteral("%1 Besuche").arg(history.visits.size());
}

// The name is trimmed before the suffix is added, so " A/B " becomes "A-B Verlauf".
QString historyFileBaseName(const QString &personName)
{
    QString name = personName.trimmed() + QStringLiteral(" Verlauf");
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return name;
}

} // namespace velisto
