#pragma once
// The small formulas the aura is painted with, shared by the literal
// reference renderer and the fast one so both compute every number the same
// way (same floating-point operations in the same order).
#include "base/arithmetic.h"
#include "base/shared_state.h"

#include <array>
#include <cmath>

namespace velisto {

// W: the glow's half-width, Round(Round(Wp / 2) * S / 700) for the sum S of
// the seven intensities.
inline int auraHalfWidth(int pictureWidth, int intensitySum)
{
    const long long product = Round(pictureWidth / 2.0) * intensitySum;
    return static_cast<int>(Round(product / 700.0));
}

// t: the photograph's share of a glow pixel dx columns off the axis.
inline double glowPhotoWeight(int dx, int halfWidth)
{
    return std::sqrt(std::fabs(static_cast<double>(dx) / halfWidth));
}

// One component of the row colour of band row y: upper half from the upper
// neighbour's colour, lower half towards the lower neighbour's.
inline std::uint8_t bandRowComponent(int y, int cp, int cc, int cn, int yp, int yc, int d1, int d2)
{
    double value;
    if (y < yc)
        value = ((cc - cp) / 2.0 * (y - yp)) / d1 + cp;
    else
        value = ((cn - cc) / 2.0 * (y - yc)) / d2 + cc;
    return ClampByte(Round(value));
}

// R2: the radius of the head disc around chakra 6.
inline int headRadius(int y5, int y7) { return static_cast<int>(Round((y5 - y7) * 1.5 / 2)); }

// e of pass r: the working picture's share in a head blend, (r / R2)^0.04.
inline double headKeepWeight(int r, int headRadius)
{
    return std::exp(0.04 * std::log(static_cast<double>(r) / headRadius));
}

// m of pass r, row j: the half-length of the disc's row j.
inline int headRowHalfLength(long long r, long long j)
{
    return static_cast<int>(Round(std::sqrt(static_cast<double>(r * r - j * j))));
}

// True when the rows of the aura points (after the edge rows are set) run
// strictly downwards with every band at least one row below its point:
// 0 = Y8 < Y7 < ... < Y1 < Y0, each step from 8 to 2 at least two rows.
bool auraPointsRenderable(const std::array<AuraPointXY, kAuraPointCount> &points);

// The start of every render: sets the edge rows (0 and the picture height)
// and the common X of all points (the rounded mean of the chakras' X) and
// returns W. Throws Error when the points are then out of order.
int prepareAuraPoints(SharedState &state, int pictureWidth, int pictureHeight);

} // namespace velisto
