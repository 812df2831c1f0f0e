#pragma once
// The main window's chakra figure: the seven chakra markers painted into the
// 107 x 330 picture, and the picture made see-through where it shows its
// background colour.
#include "base/colour_value.h"

#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>

namespace velisto {

constexpr int kChakraFigureWidth = 107;
constexpr int kChakraFigureHeight = 330;

// The marker of chakra k (1..7) as the edges left, top, right, bottom; the
// right and bottom edges lie just outside the painted disc.
struct MarkerBox {
    int left, top, right, bottom;
};
MarkerBox chakraMarkerBox(int k);

// Paints the markers for chakras 7 down to 1 as discs in their chakra colour
// with a thin black outline, over whatever was painted there before.
void paintChakraMarkers(QImage &figure, const std::array<std::int32_t, 8> &chakraColors);

// The figure with its markers drawn afresh for `pixels` (a screen with more
// pixels per point): the figure scaled smoothly, see-through as
// transparentCopy makes it, the markers drawn smooth over it at that size.
QImage sharpChakraFigure(const QImage &plainFigure, const std::array<std::int32_t, 8> &chakraColors, QSize pixels);

// A copy in which every pixel of the bottom-left pixel's colour is fully
// transparent, so whatever lies below shows through.
QImage transparentCopy(const QImage &picture);

} // namespace velisto
