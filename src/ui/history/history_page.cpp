/*
 * Draws a client's history page by page with a QPainter, in fixed units that are scaled to the
 * device. rowsUnder() is the one measure of how many table rows a page holds; both the page count
 * and the first row of each page derive from it, so they cannot drift apart. Each call to
 * paintHistoryPage() stands alone and works out its rows from the page number, so pages can be
 * drawn in any order. The chart is built anew for the first page and discarded after drawing.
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
// Ends at 472, which leaves 18 units before the table at kTableTop; moving one means checking the
// other.
constexpr QRectF kChartPlace(kMargin, 92, 1043, 380);
constexpr qreal kTableTop = 490;     // on the first page, under the chart
constexpr qreal kLaterTableTop = 80; // on the pages after it, under their heading
constexpr qreal kTableBottom = 740;
constexpr qreal kFooterTop = 748;
constexpr qreal kHeaderHeight = 34;
// Rows keep their size on every page: 14 units of 1/96 inch are 10.5 pt,
// and still 8.25 pt where a letterhead's margins scale the page to 79 %.
constexpr qreal kRowHeight = 21;
constexpr int kRowFontPixels = 14;
constexpr int kHeaderFontPixels = 11;

// How many rows fit under the table's header from its top to the bottom.
qsizetype rowsUnder(qreal tableTop) { return qsizetype((kTableBottom - tableTop - kHeaderHeight - 2) / kRowHeight); }

// Sizes are in pixels because these count in the painter's units and scale with the page; point
// sizes would depend on the device's resolution instead.
QFont pageFont(int pixels, bool bold = false)
{
    QFont font = programFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// One width per column: date, time, the seven chakras, overall. paintTable() looks them up by the
// index of titles and cells, so all three lists must keep the same length and order. Together they
// take 1011 of the 1043 units between the margins.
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
    chart->setGeometry(QRectF(QPointF(0, 0), kChartPlace.size()));
    // With the scene rectangle the same size as kChartPlace, render() maps it one to one, and only
    // the painter's own scale applies.
    scene.setSceneRect(chart->geometry());
    scene.render(&painter, kChartPlace, scene.sceneRect());
}

// The table's header at top and the visits [first, first + count) under it.
void paintTable(QPainter &painter, const ClientHistory &history, qreal top, qsizetype first, qsizetype count)
{
    const QList<qreal> widths = columnWidths();
    const QStringList titles = historyColumnTitles();
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setFont(pageFont(kHeaderFontPixels, true));
    qreal x = kMargin;
    for (int c = 0; c < titles.size(); ++c) {
        painter.drawText(QRectF(x + 3, top, widths[c] - 6, kHeaderHeight),
                         Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, titles[c]);
        x += widths[c];
    }
    const qreal right = x;
    // The header's height and these 2 units are also what rowsUnder() subtracts; changed in one
    // place only, rows would run past kTableBottom or leave a gap.
    qreal y = top + kHeaderHeight + 2;
    painter.drawLine(QPointF(kMargin, y), QPointF(right, y));

    painter.setFont(pageFont(kRowFontPixels));
    // count is what the page can hold, not what is left, so the end is capped: with 23 visits the
    // second page asks for rows 10 to 38 and draws 10 to 22.
    for (qsizetype row = first; row < std::min(first + count, history.visits.size()); ++row) {
        const ClientVisit &visit = history.visits[row];
        QStringList cells{visit.date(), visit.time()};
        for (int k = 1; k <= kChakraCount; ++k)
            cells << QString::number(visit.intensities[k]) + QStringLiteral(" %");
        cells << QString::number(visit.overall) + QStringLiteral(" %");
        x = kMargin;
        for (int c = 0; c < cells.size(); ++c) {
            painter.drawText(QRectF(x + 3, y, widths[c] - 6, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, cells[c]);
            x += widths[c];
        }
        y += kRowHeight;
    }
}

QString pageTitle(const ClientHistory &history) { return QStringLiteral("Verlauf – ") + history.personName; }

} // namespace

int historyPageCount(const ClientHistory &history)
{
    // The first page holds (740 - 490 - 36) / 21, rounded down to 10 rows, a later one 29. The
    // division rounds up: 39 visits leave 29 rows and make 2 pages, 40 leave 30 and make 3. An
    // empty history still has one page.
    const qsizetype later = history.visits.size() - rowsUnder(kTableTop);
    return later <= 0 ? 1 : 1 + int((later + rowsUnder(kLaterTableTop) - 1) / rowsUnder(kLaterTableTop));
}

void paintHistoryPage(QPainter &painter, int pageWidth, int pageHeight, const ClientHistory &history,
                      const std::array<std::int32_t, kChakraCount + 1> &colours, int page, bool numbered)
{
    painter.save();
    // The smaller ratio keeps the proportions and fits the whole page: an area of 2246 x 1400
    // gives min(2, 1.76), so the height decides and room stays free at the right.
    const qreal scale = std::min(pageWidth / kPage.width(), pageHeight / kPage.height());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    const qreal textWidth = kPage.width() - 2 * kMargin;
    if (page == 0) {
        painter.setFont(pageFont(24, true));
        painter.drawText(QRectF(kMargin, 28, textWidth, 34), Qt::AlignLeft | Qt::AlignVCenter, pageTitle(history));
        painter.setFont(pageFont(13));
        QString period = QStringLiteral("Zeitraum: %1, %2").arg(historyPeriod(history), visitCount(history));
        if (history.unread.size() == 1)
            period += QStringLiteral("; 1 Datensatz nicht im Diagramm");
        else if (history.unread.size() > 1)
            period += QStringLiteral("; %1 Datensätze nicht im Diagramm").arg(history.unread.size());
        painter.drawText(QRectF(kMargin, 62, textWidth, 22), Qt::AlignLeft | Qt::AlignVCenter, period);
        paintChart(painter, history, colours);
        paintTable(painter, history, kTableTop, 0, rowsUnder(kTableTop));
    } else {
        painter.setFont(pageFont(16, true));
        painter.drawText(QRectF(kMargin, 28, textWidth, 34), Qt::AlignLeft | Qt::AlignVCenter,
                         pageTitle(history) + QStringLiteral(" (Fortsetzung)"));
        // Skips the first page's 10 rows and 29 for each full page since: page 1 starts at row 10,
        // page 2 at row 39.
        const qsizetype first = rowsUnder(kTableTop) + (page - 1) * rowsUnder(kLaterTableTop);
        paintTable(painter, history, kLaterTableTop, first, rowsUnder(kLaterTableTop));
    }
    const int pages = historyPageCount(history);
    if (numbered && pages > 1) {
        painter.setFont(pageFont(kRowFontPixels));
        painter.drawText(QRectF(kMargin, kFooterTop, textWidth, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages));
    }
    // Undoes the scale, pen, font and render hint, so the caller can go on painting in its own
    // coordinates.
    painter.restore();
}

QString visitCount(const ClientHistory &history)
{
    return history.visits.size() == 1 ? QStringLiteral("1 Besuch")
                                      : QStringLiteral("%1 Besuche").arg(history.visits.size());
}

QString historyFileBaseName(const QString &personName)
{
    // Trimmed first, so that a name with trailing spaces does not leave a gap before "Verlauf".
    QString name = personName.trimmed() + QStringLiteral(" Verlauf");
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return name;
}

} // namespace velisto
