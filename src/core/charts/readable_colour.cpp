/*
 * Measures the contrast of two colours from their relative luminance and, where it is too low,
 * searches for the smallest mix towards black or white that reaches kReadableLineContrast.
 */
#include "charts/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace velisto {
namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// The colour moved the share `amount` (0..1) of the way towards `target`.
QColor mixed(const QColor &colour, const QColor &target, double amount)
{
    auto channel = [amount](int from, int to) { return int(std::lround(from + (to - from) * amount)); };
    return QColor(channel(colour.red(), target.red()), channel(colour.green(), target.green()),
                  channel(colour.blue(), target.blue()));
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &colour, const QColor &background)
{
    if (contrastRatio(colour, background) >= kReadableLineContrast)
        return colour;
    // Either end is sure to be enough: at a luminance of 0.18 black gives 0.23 / 0.05 = 4.6 and
    // white 1.05 / 0.23, about 4.57, and both gain further away from it.
    const QColor target = luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    // The least mix that is enough, in steps of 1/256: the contrast grows with the share.
    int low = 0;
    // The full target colour, taken as enough without being tested.
    int high = 256;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (contrastRatio(mixed(colour, target, middle / 256.0), background) >= kReadableLineContrast)
            high = middle;
        else
            low = middle + 1;
    }
    return mixed(colour, target, low / 256.0);
}

} // namespace velisto
