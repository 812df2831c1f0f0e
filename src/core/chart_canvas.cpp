/*
 * Paints chart primitives straight onto a QImage through one QPainter that stays open on it, so
 * the picture must outlive the canvas. The brush lives in the painter, while pen and font colour
 * are kept here and set just before each drawing, because outlines and texts share the painter's
 * single pen.
 */
#include "chart_canvas.h"

#include "program_face.h"
#include "shown_text.h"

#include <QFont>
#include <QFontMetrics>

namespace velisto {

QColor barColour(const SharedState &state, int chakra)
{
    const Rgb &colour = state.AuraColor[static_cast<std::size_t>(chakra)];
    return QColor(colour.red, colour.green, colour.blue);
}

QByteArray chartHeader(const SharedState &state)
{
    return state.PersonName + "  " + state.RecordDate + "  " + state.RecordTime;
}

ChartCanvas::ChartCanvas(QImage &picture)
    : m_painter(&picture)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
    // Hatch brushes draw their lines only; the gaps keep what lies below.
    m_painter.setBackgroundMode(Qt::TransparentMode);
}

void ChartCanvas::setFont(int pixelSize, const QColor &colour)
{
    QFont font;
    font.setFamilies(programFontFamilies());
    font.setPixelSize(pixelSize);
    // Without antialiasing the chart holds only its own colours.
    font.setStyleStrategy(QFont::NoAntialias);
    m_painter.setFont(font);
    m_fontColour = colour;
}

void ChartCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    // An empty or reversed area draws nothing, not even an outline, so a bar of value 0 leaves no
    // mark.
    if (x2 <= x1 || y2 <= y1)
        return;
    // QPainter's outline covers width + 1 pixels.
    m_painter.setPen(m_pen);
    // With x1 = 20 and x2 = 25 the QRect is 4 wide and the outline covers pixels 20 to 24; 25
    // stays free.
    m_painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void ChartCanvas::textOut(int x, int y, const QString &wholeText)
{
    const QString text = shownText(wholeText);
    const QFontMetrics metrics = m_painter.fontMetrics();
    if (m_painter.brush().style() == Qt::SolidPattern)
        m_painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), m_painter.brush());
    m_painter.setPen(m_fontColour);
    // drawText wants the baseline, so the ascent is added to the top edge y.
    m_painter.drawText(x, y + metrics.ascent(), text);
}

} // namespace velisto
