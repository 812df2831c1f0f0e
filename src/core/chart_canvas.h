#pragma once
// The drawing primitives the charts are drawn with: rectangles with
// exclusive right and bottom edges, outlined with the pen and filled with the
// brush, and texts placed by their top-left corner on a cell filled with a
// solid brush first. No antialiasing, so a chart holds only its own colours.
// Its texts need the fonts of a running QGuiApplication.
#include "shared_state.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>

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

class ChartCanvas {
public:
    explicit ChartCanvas(QImage &picture);

    void setPen(const QColor &colour) { m_pen = QPen(colour, 1); }
    void setBrush(const QBrush &brush) { m_painter.setBrush(brush); }
    // The program's face at the given pixel size, in the given colour.
    void setFont(int pixelSize, const QColor &colour);

    void rectangle(int x1, int y1, int x2, int y2);
    // The text from (x, y), cut to kShownCharacters: no chart is wider.
    void textOut(int x, int y, const QString &text);

private:
    QPainter m_painter;
    QPen m_pen{Qt::black, 1};
    QColor m_fontColour{Qt::black};
};

} // namespace velisto
