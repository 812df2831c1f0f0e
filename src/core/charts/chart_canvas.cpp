#include "charts/chart_canvas.h"

#include "base/program_typeface.h"
#include "charts/shown_text.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTransform>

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

QFont chartFont(int pixelSize)
{
    QFont font;
    font.setFamilies(programFontFamilies());
    font.setPixelSize(pixelSize);
    // Hinting would snap every letter to whole pixels at the chart's small
    // sizes, so spacing drifts and differs from the printed page's.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Grey edges only: coloured subpixel fringes would stay in a saved chart.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

void ChartDrawing::paint(QPainter &painter, const QRectF &target) const
{
    if (isNull())
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / m_size.width(), target.height() / m_size.height());
    // At its own size the rectangles land on whole pixels in the chart's
    // colours only; at any other size their edges are smoothed instead.
    const bool ownSize = painter.deviceTransform().type() <= QTransform::TxTranslate;
    painter.setRenderHint(QPainter::Antialiasing, !ownSize);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The hatch grows and shrinks with the chart, as on paper.
    painter.setRenderHint(QPainter::NonCosmeticBrushPatterns, true);
    // Hatch brushes draw their lines only; the gaps keep what lies below.
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const auto &step : m_steps)
        std::visit([this, &painter](const auto &drawn) { paintStep(painter, drawn); }, step);
    painter.restore();
}

void ChartDrawing::paintStep(QPainter &painter, const Rectangle &rectangle) const
{
    // The brush over the whole area, then the outline as four one-pixel
    // strips on top: the same pixels as a one-pixel pen on a picture, and
    // at other sizes no seam where outline and fill meet.
    const QRectF area(rectangle.area);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rectangle.brush);
    painter.drawRect(area);
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), 1), rectangle.pen);
    painter.fillRect(QRectF(area.left(), area.bottom() - 1, area.width(), 1), rectangle.pen);
    painter.fillRect(QRectF(area.left(), area.top(), 1, area.height()), rectangle.pen);
    painter.fillRect(QRectF(area.right() - 1, area.top(), 1, area.height()), rectangle.pen);
}

void ChartDrawing::paintStep(QPainter &painter, const Text &text) const
{
    if (text.cellBrush.style() == Qt::SolidPattern)
        painter.fillRect(text.cell, text.cellBrush);
    painter.setFont(text.font);
    painter.setPen(text.colour);
    if (text.scale == 1) {
        painter.drawText(text.baseline, text.text);
        return;
    }
    painter.save();
    painter.translate(text.baseline);
    painter.scale(text.scale, text.scale);
    painter.drawText(QPointF(0, 0), text.text);
    painter.restore();
}

void ChartDrawing::paintOver(QImage &picture) const
{
    QPainter painter(&picture);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(m_size)));
}

QImage ChartDrawing::picture(QSize size) const
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

void ChartCanvas::setFont(int pixelSize, const QColor &colour)
{
    m_font = chartFont(pixelSize);
    m_fontColour = colour;
}

void ChartCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    m_drawing.m_steps.emplace_back(
        ChartDrawing::Rectangle{QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), m_pen, m_brush});
}

void ChartCanvas::addText(qreal x, int y, qreal scale, const QString &text, qreal cellLeft, qreal cellWidth)
{
    // A smaller number keeps the row's baseline and the height of its cell.
    const QFontMetrics metrics(m_font);
    m_drawing.m_steps.emplace_back(ChartDrawing::Text{QPointF(x, y + metrics.ascent()),
                                                      QRectF(cellLeft, y, cellWidth, metrics.height()), m_brush, m_font,
                                                      scale, m_fontColour, text});
}

void ChartCanvas::textOut(int x, int y, const QString &text)
{
    const QString shown = shownText(text);
    addText(x, y, 1, shown, x, QFontMetricsF(m_font).horizontalAdvance(shown));
}

void ChartCanvas::numberOut(int left, int right, int y, const QString &text)
{
    constexpr qreal kGap = 2;
    const qreal width = QFontMetricsF(m_font).horizontalAdvance(text);
    const qreal room = right - kGap - left;
    const qreal scale = width > room ? room / width : 1;
    addText(right - kGap - width * scale, y, scale, text, left, right - left);
}

} // namespace velisto
