#pragma once
// The colour palette of the chakra colour chooser (775 x 255 pixels, hues
// along x, one colour part growing down each column) and the arithmetic of
// picking from it: the gauges, the chakra circles on the figure, and the
// questionnaire's colour strip darkened to the slider's percentage.
#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>

namespace velisto {

constexpr int kPaletteWidth = 775;
constexpr int kPaletteHeight = 255;

// Paints the palette: twelve bands between fixed edge columns, painted in
// order, so a column shared by two bands takes the later band's colours.
// Format_RGB32.
QImage PaintColors();

// The palette pixel (x, y) as a colour value 0x00BBGGRR.
std::int32_t paletteColour(const QImage &palette, int x, int y);

// The palette pixel under a press at control point (x, y) of a control of
// the given size showing the palette stretched.
QPoint palettePixelAt(QPoint press, QSize controlSize);

// A colour part 0..255 as the percentage a gauge shows: Round(part * 100 / 255).
int gaugePercent(long long part);

// The chakra circles on the colour chooser's figure.
constexpr int kCircleRadius = 10;
// Centre row of chakra k's circle (1..7).
int chakraCircleCentre(int k);
// The circle of chakra k as the edges left, top, right, bottom (right and
// bottom just outside the painted area); chakra 1's is 2 pixels wider.
QRect chakraCircleEdges(int k, int radius = kCircleRadius);
// The chakra a press at figure row y selects (y strictly inside
// centre - radius .. centre + radius), or 0 for none.
int chakraAtFigureRow(int y, int radius = kCircleRadius);
// Paints chakra k's circle, outlined black and filled with the colour value.
void paintChakraCircle(QImage &figure, int k, std::int32_t colour, int radius = kCircleRadius);
// The part `shown` of the figure with the seven circles in the chakras'
// colours (0x00BBGGRR), drawn afresh for `pixels` (a screen with more
// pixels per point): the figure scaled smoothly, the circles smooth over it.
QImage sharpCircleFigure(const QImage &plainFigure, QRect shown, const std::array<std::int32_t, 8> &colours, int radius,
                         QSize pixels);

// The questionnaire's colour strip: row 1 of the palette with every colour
// part scaled to percent / 100 (Round, halves to even); 775 x 1, Format_RGB32.
QImage colourStrip(const QImage &palette, int percent);

} // namespace velisto
