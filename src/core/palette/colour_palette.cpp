/*
 * Builds the colour palette picture, translates presses on it into palette pixels and colours, and
 * draws the chakra circles onto the figure. Colours travel between these functions as integers
 * with red in the lowest byte, unlike Qt's QRgb, so paletteColour and paintCircle convert at the
 * border. The circle functions share the centres and edges given here, so hit testing and drawing
 * agree on where a circle lies.
 */
#include "palette/colour_palette.h"

#include "base/arithmetic.h"
#include "base/colour_value.h"

#include <QPainter>
#include <array>

namespace velisto {
namespace {

// The colour of band j (1..12) at ramp value t and row y.
QRgb bandColour(int band, int t, int y)
{
    // t runs from 0 to 255 across the band, while the row y goes in unchanged as a component; qRgb
    // keeps only its low 8 bits.
    switch (band) {
    case 1: return qRgb(255, y, 255 - t);
    case 2: return qRgb(255, y, 0);
    case 3: return qRgb(255, t, y);
    case 4: return qRgb(255, 255, y);
    case 5: return qRgb(255 - t, 255, y);
    case 6: return qRgb(0, 255, y);
    case 7: return qRgb(y, 255, t);
    case 8: return qRgb(y, 255, 255);
    case 9: return qRgb(y, 255 - t, 255);
    case 10: return qRgb(0, y, 255);
    case 11: return qRgb(t, y, 255);
    default: return qRgb(255, y, 255);
    }
}

} // namespace

QImage PaintColors()
{
    const int s = static_cast<int>(Round(kPaletteWidth / 6.0));
    // Neighbouring bands share an edge. Bands 2, 4, 6, 8 and 10 are one step wide; no two edges
    // may coincide, since the width d divides below.
    const std::array<int, 13> edges{0,          s,         s + 1,      2 * s - 5, 2 * s - 4, 3 * s - 1,    3 * s,
                                    4 * s - 10, 4 * s - 9, 5 * s - 10, 5 * s - 9, 6 * s - 5, kPaletteWidth};
    QImage palette(kPaletteWidth, kPaletteHeight, QImage::Format_RGB32);
    palette.fill(Qt::black);
    for (int band = 1; band <= 12; ++band) {
        const int first = edges[band - 1];
        const int d = edges[band] - first;
        // The end column is included so that t reaches 255, and the next band then paints it again
        // with t = 0. At x = s band 1 gives (255, y, 0), just what band 2 puts there. The last
        // edge lies one past the image, hence the second condition.
        for (int x = first; x <= edges[band] && x < kPaletteWidth; ++x) {
            const int t = static_cast<int>(Round(255.0 * (x - first) / d));
            for (int y = 0; y < kPaletteHeight; ++y)
                reinterpret_cast<QRgb *>(palette.scanLine(y))[x] = bandColour(band, t, y);
        }
    }
    return palette;
}

std::int32_t paletteColour(const QImage &palette, int x, int y)
{
    const QRgb pixel = palette.pixel(x, y);
    // Pure red gives 255, pure blue 255 << 16 = 16711680.
    return qRed(pixel) | (qGreen(pixel) << 8) | (qBlue(pixel) << 16);
}

QPoint palettePixelAt(QPoint press, QSize controlSize)
{
    // The control may be shown at another size than the palette: at half its width, a press at x =
    // 10 means palette column 20. The control's sides must not be zero.
    const auto px = Round(static_cast<double>(press.x()) * kPaletteWidth / controlSize.width());
    const auto py = Round(static_cast<double>(press.y()) * kPaletteHeight / controlSize.height());
    // A press on the control's last pixel row or column stays on the palette.
    return QPoint(static_cast<int>(qBound(0LL, px, static_cast<long long>(kPaletteWidth - 1))),
                  static_cast<int>(qBound(0LL, py, static_cast<long long>(kPaletteHeight - 1))));
}

// 255 gives 100 and 51 gives 20.
int gaugePercent(long long part) { return static_cast<int>(Round(part * 100 / 255.0)); }

int chakraCircleCentre(int k)
{
    // Rows in the unscaled figure, from chakra 1 at the bottom to 7 at the top. Entry 0 is only a
    // filler; at() throws for k outside 0..7.
    static constexpr std::array<int, 8> centres{0, 182, 150, 121, 93, 64, 37, 14};
    return centres.at(static_cast<std::size_t>(k));
}

QRect chakraCircleEdges(int k, int radius)
{
    const int centre = chakraCircleCentre(k);
    // Circle 1 reaches two pixels further right than the others: with radius 10 it spans 45 to 67,
    // the others 45 to 65.
    const int right = k == 1 ? 57 + radius : 55 + radius;
    return QRect(QPoint(55 - radius, centre - radius), QPoint(right, centre + radius));
}

int chakraAtFigureRow(int y, int radius)
{
    // Where circles overlap, the higher number wins: with radius 15, row 25 lies in both 7 (rows 0
    // to 28) and 6 (rows 23 to 51) and gives 7. The limits themselves do not count, and 0 means no
    // circle.
    for (int k = 7; k >= 1; --k) {
        const int centre = chakraCircleCentre(k);
        if (centre - radius < y && y < centre + radius)
            return k;
    }
    return 0;
}

namespace {

void paintCircle(QPainter &painter, int k, std::int32_t colour, int radius)
{
    const QRect edges = chakraCircleEdges(k, radius);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(rgbFromBgr(colour)));
    // QPainter's outline covers width + 1 pixels: one less than the edges
    // whose right and bottom lie outside.
    painter.drawEllipse(
        QRect(edges.left(), edges.top(), edges.right() - edges.left() - 1, edges.bottom() - edges.top() - 1));
}

} // namespace

void paintChakraCircle(QImage &figure, int k, std::int32_t colour, int radius)
{
    QPainter painter(&figure);
    paintCircle(painter, k, colour, radius);
}

QImage sharpCircleFigure(const QImage &plainFigure, QRect shown, const std::array<std::int32_t, 8> &colours, int radius,
                         QSize pixels)
{
    // Only the plain figure is scaled as a picture. The circles are drawn afterwards at the target
    // resolution, so their outlines are not blurred by the scaling.
    QImage sharp = plainFigure.copy(shown).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (sharp.isNull())
        return sharp;
    QPainter painter(&sharp);
    painter.setRenderHint(QPainter::Antialiasing);
    // Points are shifted first and scaled second, so that circles keep the figure's coordinates.
    // With 100 columns shown from x = 20 on 200 pixels, x = 30 lands at (30 - 20) * 2 = 20, and
    // the outline becomes two pixels wide.
    painter.scale(qreal(pixels.width()) / shown.width(), qreal(pixels.height()) / shown.height());
    painter.translate(-shown.topLeft());
    // Drawn from 7 down to 1, so the lower number lies on top where circles overlap. Entry 0 of
    // the colours is not used.
    for (int k = 7; k >= 1; --k)
        paintCircle(painter, k, colours[static_cast<std::size_t>(k)], radius);
    return sharp;
}

QImage colourStrip(const QImage &palette, int percent)
{
    QImage strip(kPaletteWidth, 1, QImage::Format_RGB32);
    auto *row = reinterpret_cast<QRgb *>(strip.scanLine(0));
    for (int x = 0; x < kPaletteWidth; ++x) {
        // Each column takes its colour from palette row 1 and is darkened towards black: at 50
        // percent a component of 200 becomes 100. The percentage should stay within 0 to 100,
        // because qRgb keeps only 8 bits of each component.
        const ColourParts c = splitColour(paletteColour(palette, x, 1));
        const auto scaled = [percent](long long part) { return static_cast<int>(Round(part * percent / 100.0)); };
        row[x] = qRgb(scaled(c.red), scaled(c.green), scaled(c.blue));
    }
    return strip;
}

} // namespace velisto
