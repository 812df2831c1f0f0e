#pragma once
// A line's colour made readable on a page: a light chakra colour (yellow)
// is hardly seen on white paper, so it is darkened, keeping its hue, until
// it stands out from the background as graphics must (a contrast of 3 : 1
// by the relative luminance of sRGB).
#include <QColor>

namespace velisto {

constexpr double kReadableLineContrast = 3.0;

// The contrast ratio of two colours, 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// The colour itself where it stands out from the background enough;
// otherwise the nearest shade of it towards black (on a light background)
// or white (on a dark one) that does.
QColor readableOn(const QColor &colour, const QColor &background);

} // namespace velisto
