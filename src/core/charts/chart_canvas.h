#pragma once
// The drawing primitives the charts are drawn with: rectangles with
// exclusive right and bottom edges, outlined with the pen and filled with the
// brush, and texts placed by their top-left corner on a cell filled with a
// solid brush first. A canvas records what it draws into a ChartDrawing,
// which draws it again on any painter at any size: pixel for pixel on a
// picture of the chart's own size (the rectangles in the chart's colours
// only, the texts anti-aliased), drawn afresh for a larger or smaller
// window, and as vectors with real text on a printer or in a PDF.
// Its texts need the fonts of a running QGuiApplication.
#include "base/shared_state.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <variant>
#include <vector>

namespace velisto {

// Font sizes in pixels: the charts are laid out in points on a 96-dpi
// screen, and fixed pixels keep them the same on every screen.
constexpr int kPixels11pt = 15;
constexpr int kPixels10pt = 13;
constexpr int kPixels9pt = 12;
constexpr int kPixels8pt = 11;
constexpr int kPixels7pt = 9;

// The grey of questions and notes.
inline QColor chartGrey() { return QColor(128, 128, 128); }

// The fill of chakra c's bar: its aura colour.
QColor barColour(const SharedState &state, int chakra);

// The header line: name, date and time, two blanks apart.
QByteArray chartHeader(const SharedState &state);

// The face of every chart text at the given pixel size: anti-aliased and
// unhinted, so its letters keep the face's true widths and spacing at any
// size and on any device.
QFont chartFont(int pixelSize);

// What a chart canvas drew, in the chart's own pixels, to be drawn again.
class ChartDrawing {
public:
    ChartDrawing() = default;
    explicit ChartDrawing(QSize size) : m_size(size) {}

    QSize size() const { return m_size; }
    bool isNull() const { return m_size.isEmpty(); }

    // Draws the chart stretched over `target` in the painter's coordinates.
    void paint(QPainter &painter, const QRectF &target) const;
    // Draws the chart over a picture of its own size, pixel for pixel.
    void paintOver(QImage &picture) const;
    // A new white picture (RGB32) of the chart's own size, or drawn for
    // another size.
    QImage picture() const { return picture(m_size); }
    QImage picture(QSize size) const;

private:
    friend class ChartCanvas;
    struct Rectangle {
        QRect area;
        QColor pen;
        QBrush brush;
    };
    struct Text {
        QPointF baseline;
        QRectF cell; // filled first with a solid cellBrush
        QBrush cellBrush;
        QFont font;
        qreal scale; // below 1 for a number set smaller to fit its column
        QColor colour;
        QString text;
    };
    void paintStep(QPainter &painter, const Rectangle &rectangle) const;
    void paintStep(QPainter &painter, const Text &text) const;

    QSize m_size;
    std::vector<std::variant<Rectangle, Text>> m_steps;
};

// Draws onto a chart drawing, adding to what it holds.
class ChartCanvas {
public:
    explicit ChartCanvas(ChartDrawing &drawing) : m_drawing(drawing) {}

    void setPen(const QColor &colour) { m_pen = colour; }
    void setBrush(const QBrush &brush) { m_brush = brush; }
    // The chart face at the given pixel size, in the given colour.
    void setFont(int pixelSize, const QColor &colour);

    void rectangle(int x1, int y1, int x2, int y2);
    // The text from (x, y), cut to kShownCharacters: no chart is wider.
    void textOut(int x, int y, const QString &text);
    // A number in the column from `left` to `right` (exclusive), on the
    // baseline of a text at (left, y): right-aligned two pixels before the
    // column's end, set just so much smaller as to fit where it is wider.
    // With a solid brush the whole column's cell is filled first, so
    // nothing drawn below shows between two numbers.
    void numberOut(int left, int right, int y, const QString &text);

private:
    void addText(qreal x, int y, qreal scale, const QString &text, qreal cellLeft, qreal cellWidth);

    ChartDrawing &m_drawing;
    QColor m_pen{Qt::black};
    QBrush m_brush{Qt::white};
    QFont m_font = chartFont(kPixels8pt);
    QColor m_fontColour{Qt::black};
};

} // namespace velisto
