/*
 * Lays out and paints a one-page handout with a client's chakra values, their meanings, a note and
 * a line chart of recent visits. handoutContent gathers the data with the current visit alone,
 * addEarlierVisits can then put older ones before it, and paintHandoutPage draws the result. The
 * drawing runs from top to bottom, each block starting from the height m_y that the one before it
 * left, so the order of the blocks is part of the layout. Lengths are given in millimetres and
 * scaled to the page.
 */
#include "handout/handout_page.h"

#include "base/chakra_names.h"
#include "base/colour_value.h"
#include "base/windows1252.h"
#include "charts/evaluation_chart.h"
#include "handout/letterhead.h"
#include "handout/page_measures.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace velisto {
namespace {

// Draws the text wrapped into `place` from its top, cut at its bottom, and
// returns the height it took.
int paintWrapped(QPainter &painter, const QRect &place, const QString &text)
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Measures with the painter's current font, so callers set the font first. The clip cuts text
    // taller than place, and the returned height is capped the same way, so a long text cannot
    // push the next block further down.
    const QRect used = painter.boundingRect(place, flags, text);
    painter.save();
    painter.setClipRect(place, Qt::IntersectClip);
    painter.drawText(place, flags, text);
    painter.restore();
    return text.isEmpty() ? 0 : std::min(used.height(), place.height());
}

// Holds the state of one painting of the page; m_y is the top of the next block and only grows. It
// keeps references to the painter and the content, so both must outlive it. Members are
// initialised in declaration order, and m_y needs m_area before it.
class HandoutPainter {
public:
    HandoutPainter(QPainter &painter, int pageWidth, int pageHeight, const HandoutContent &content)
        : m_painter(painter), m_content(content), m_area(letterheadRects(pageWidth, pageHeight).content),
          m_mm(pageMillimetre(pageWidth, pageHeight)), m_y(m_area.top())
    {
    }

    void paint()
    {
        paintTitle();
        for (int chakra = 1; chakra <= kChakraCount; ++chakra)
            paintValue(chakraName(chakra), m_content.colours[chakra], m_content.intensities[chakra],
                       m_content.meanings.text(chakra, valueBand(m_content.intensities[chakra])), false);
        const int overall = overallIntensity(m_content.intensities);
        paintValue(QStringLiteral("Aura-Gesamtintensität"), Qt::black, overall,
                   m_content.meanings.text(kOverallMeaning, valueBand(overall)), true);
        paintNote();
        paintVisits();
    }

private:
    // Truncates to whole device units, so parts can add up to less than their sum: at 11.9 units
    // per millimetre, at(5) + at(3) is 59 + 35 = 94, while at(8) is 95.
    int at(double millimetres) const { return int(millimetres * m_mm); }

    void paintTitle()
    {
        m_painter.setPen(Qt::black);
        m_painter.setFont(pageFont(7 * m_mm, true));
        m_painter.drawText(QRect(m_area.left(), m_y, m_area.width(), at(9)), Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("Ihre Chakren"));
        m_y += at(9);
        QStringList subtitle;
        if (!m_content.personName.isEmpty())
            subtitle << m_content.personName;
        if (!m_content.recorded.isEmpty())
            subtitle << m_content.recorded;
        m_painter.setFont(pageFont(3.6 * m_mm));
        m_painter.drawText(QRect(m_area.left(), m_y, m_area.width(), at(5)), Qt::AlignLeft | Qt::AlignTop,
                           subtitle.join(QStringLiteral(", ")));
        m_y += at(8);
    }

    void paintValue(const QString &name, const QColor &colour, int value, const QByteArray &text, bool overall)
    {
        const int left = m_area.left();
        const int swatch = at(4);
        m_painter.setPen(QPen(Qt::black, std::max(1.0, 0.15 * m_mm)));
        m_painter.setBrush(overall ? QBrush(Qt::black, Qt::DiagCrossPattern) : QBrush(colour));
        m_painter.drawRect(left, m_y + at(0.5), swatch, swatch);
        m_painter.setFont(pageFont(3.8 * m_mm, true));
        m_painter.drawText(QRect(left + swatch + at(3), m_y, at(100), at(5.5)), Qt::AlignLeft | Qt::AlignVCenter, name);
        // The bar: its frame is 100 %, its filling the value.
        const QRect frame(m_area.left() + at(112), m_y + at(1), at(50), at(3.5));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(frame);
        const QBrush filling = overall ? QBrush(Qt::black, Qt::DiagCrossPattern) : QBrush(colour);
        // Only the bar is clamped, the label shows the value as it is: in a frame 600 wide, 45
        // fills 270, while 120 fills all 600 and reads 120 %.
        m_painter.fillRect(
            QRect(frame.topLeft(), QSize(frame.width() * std::clamp(value, 0, 100) / 100, frame.height())), filling);
        m_painter.drawText(QRect(frame.right() + at(3), m_y, m_area.right() - frame.right() - at(3), at(5.5)),
                           Qt::AlignRight | Qt::AlignVCenter, QString::number(value) + QStringLiteral(" %"));
        m_y += at(6);
        m_painter.setFont(pageFont(3.2 * m_mm));
        const QString shown = fromWindows1252(text);
        // At most three lines, so that the eight values always leave room below.
        m_y += paintWrapped(m_painter, QRect(left + swatch + at(3), m_y, m_area.width() - swatch - at(3), at(13)),
                            shown);
        // The heading row of 6 mm, up to 13 mm of text and this gap make at most 22 mm, so eight
        // values take no more than 176 mm.
        m_y += at(3);
    }

    void paintNote()
    {
        if (m_content.note.trimmed().isEmpty())
            return;
        m_y += at(2);
        m_painter.setPen(Qt::black);
        m_painter.setFont(pageFont(3.8 * m_mm, true));
        m_painter.drawText(QRect(m_area.left(), m_y, m_area.width(), at(5.5)), Qt::AlignLeft | Qt::AlignVCenter,
                           QStringLiteral("Notiz"));
        m_y += at(6);
        m_painter.setFont(pageFont(3.4 * m_mm));
        // The note takes what is left above the chart of the visits.
        const int chartRoom = m_content.visits.size() >= 2 ? at(52) : 0;
        // The 52 mm are the chart's 50 mm and the 2 mm gap that paintVisits adds, so these numbers
        // must change together. The note gets at least 5 mm, even if the chart then starts lower.
        const int room = std::max(at(5), m_area.bottom() - chartRoom - m_y);
        m_y += paintWrapped(m_painter, QRect(m_area.left(), m_y, m_area.width(), room), m_content.note.trimmed());
        m_y += at(3);
    }

    void paintVisits()
    {
        const QList<HandoutVisit> visits = chartedVisits(m_content.visits);
        // One visit makes no line, and xOf below divides by the number of visits less one.
        if (visits.size() < 2)
            return;
        // The chart takes the lowest 50 mm unless the blocks above reach further. A note that
        // fills its room ends 52 mm above the bottom; with the gaps of 3 and 2 mm the chart then
        // starts at 47 mm.
        m_y = std::max(m_y + at(2), m_area.bottom() - at(50));
        m_painter.setPen(Qt::black);
        m_painter.setFont(pageFont(3.8 * m_mm, true));
        m_painter.drawText(QRect(m_area.left(), m_y, m_area.width(), at(5.5)), Qt::AlignLeft | Qt::AlignVCenter,
                           QStringLiteral("Ihre letzten Besuche"));
        m_y += at(7);
        // The margins hold the percent labels at the left, the legend at the right and the dates
        // below. Of the usual 50 mm, 7 go to the heading and 8 to the dates, leaving a plot about
        // 35 mm high.
        const QRect plot(QPoint(m_area.left() + at(10), m_y), QPoint(m_area.right() - at(30), m_area.bottom() - at(8)));
        m_painter.setFont(pageFont(2.8 * m_mm));
        m_painter.setPen(QPen(QColor(160, 160, 160), std::max(1.0, 0.1 * m_mm)));
        for (int percent : {0, 50, 100}) {
            const int y = plot.bottom() - plot.height() * percent / 100;
            m_painter.drawLine(plot.left(), y, plot.right(), y);
            m_painter.drawText(QRect(m_area.left(), y - at(2), at(9), at(4)), Qt::AlignRight | Qt::AlignVCenter,
                               QString::number(percent));
        }
        // Spreads the visits evenly by position, not by the time between them: of five, the third
        // lies at 2 / 4 of the width.
        auto xOf = [&plot, &visits](qsizetype index) {
            return plot.left() + double(plot.width()) * double(index) / double(visits.size() - 1);
        };
        auto yOf = [&plot](int value) {
            return plot.bottom() - double(plot.height()) * std::clamp(value, 0, 100) / 100.0;
        };
        m_painter.setRenderHint(QPainter::Antialiasing);
        // Runs one past the chakras, so the overall line is drawn last and lies on top.
        for (int chakra = 1; chakra <= kChakraCount + 1; ++chakra) {
            const bool overall = chakra > kChakraCount;
            QPainterPath line;
            for (qsizetype v = 0; v < visits.size(); ++v) {
                const QPointF point(xOf(v), yOf(overall ? visits[v].overall : visits[v].intensities[chakra]));
                v == 0 ? line.moveTo(point) : line.lineTo(point);
            }
            m_painter.setBrush(Qt::NoBrush);
            m_painter.setPen(
                QPen(overall ? QColor(Qt::black) : m_content.colours[chakra], (overall ? 0.7 : 0.35) * m_mm));
            m_painter.drawPath(line);
        }
        m_painter.setPen(Qt::black);
        for (qsizetype v = 0; v < visits.size(); ++v) {
            const int x = int(xOf(v));
            m_painter.drawText(QRect(x - at(12), plot.bottom() + at(1), at(24), at(4)), Qt::AlignCenter,
                               visits[v].date);
        }
        // The legend at the right: the overall value and the chakras' numbers.
        int legendY = plot.top();
        // Eight rows have to fit beside the plot: at 35 mm they keep the 4.2 mm step, at 32 mm the
        // step shrinks to 4 mm.
        const int legendStep = std::min(at(4.2), plot.height() / (kChakraCount + 1));
        for (int chakra = kChakraCount + 1; chakra >= 1; --chakra) {
            const bool overall = chakra > kChakraCount;
            m_painter.setPen(
                QPen(overall ? QColor(Qt::black) : m_content.colours[chakra], (overall ? 0.7 : 0.35) * m_mm));
            m_painter.drawLine(plot.right() + at(4), legendY + at(2), plot.right() + at(10), legendY + at(2));
            m_painter.setPen(Qt::black);
            m_painter.drawText(QRect(plot.right() + at(12), legendY, at(18), at(4)), Qt::AlignLeft | Qt::AlignVCenter,
                               overall ? QStringLiteral("Gesamt") : QStringLiteral("Chakra %1").arg(chakra));
            legendY += legendStep;
        }
    }

    QPainter &m_painter;
    const HandoutContent &m_content;
    const QRect m_area;
    const double m_mm;
    int m_y;
};

} // namespace

HandoutContent handoutContent(const SharedState &state, const ChakraMeanings &meanings, const QString &note)
{
    HandoutContent content;
    content.personName = fromWindows1252(state.PersonName).trimmed();
    QStringList recorded;
    if (!state.RecordDate.isEmpty())
        recorded << fromWindows1252(state.RecordDate);
    if (!state.RecordTime.isEmpty())
        recorded << fromWindows1252(state.RecordTime);
    content.recorded = recorded.join(QStringLiteral(", "));
    content.intensities = state.ChakraIntensity;
    for (int chakra = 1; chakra <= kChakraCount; ++chakra)
        content.colours[chakra] = QColor(rgbFromBgr(state.ChakraColor[chakra]));
    content.meanings = meanings;
    content.note = note;
    HandoutVisit visit;
    // The label under the chart gets the first ten characters of the date; the subtitle shows it
    // whole.
    visit.date = fromWindows1252(state.RecordDate.left(10));
    visit.intensities = state.ChakraIntensity;
    visit.overall = overallIntensity(state.ChakraIntensity);
    content.visits = {visit};
    return content;
}

void addEarlierVisits(HandoutContent &content, const ClientHistory &history, const QString &picturePath)
{
    const QString current = QFileInfo(picturePath).absoluteFilePath();
    qsizetype first = 0; // newest first: the earlier visits follow the current one
    for (qsizetype v = 0; v < history.visits.size(); ++v) {
        // The match and the newer visits listed before it are left out. With visits 5, 4, 3, 2, 1
        // and the picture of visit 3, first becomes 3 and the content ends up with 1, 2, 3.
        // Without a match or a path, first stays 0 and the whole history is added.
        if (!picturePath.isEmpty() && QFileInfo(history.visits[v].picturePath).absoluteFilePath() == current)
            first = v + 1;
    }
    QList<HandoutVisit> earlier;
    for (qsizetype v = history.visits.size() - 1; v >= first; --v) {
        const ClientVisit &visit = history.visits[v];
        earlier << HandoutVisit{visit.date(), visit.intensities, visit.overall};
    }
    content.visits = earlier + content.visits;
}

QList<HandoutVisit> chartedVisits(QList<HandoutVisit> visits)
{
    // The oldest visits are at the front, so they are the ones dropped.
    if (visits.size() > kChartedVisits)
        visits.remove(0, visits.size() - kChartedVisits);
    return visits;
}

void paintHandoutPage(QPainter &painter, int pageWidth, int pageHeight, const HandoutContent &content)
{
    // Keeps the page's pens, fonts and antialiasing out of the caller's painter.
    painter.save();
    HandoutPainter(painter, pageWidth, pageHeight, content).paint();
    painter.restore();
}

} // namespace velisto
