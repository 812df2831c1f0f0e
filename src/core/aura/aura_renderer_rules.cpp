/*
 * Sets the edge rows and the common column of the points in the shared state, checks their order
 * only then because the check reads those rows, and returns the glow's half-width.
 */
#include "aura/aura_renderer_rules.h"

#include "base/error.h"

namespace velisto {

bool auraPointsRenderable(const std::array<AuraPointXY, kAuraPointCount> &points)
{
    if (points[8].Y != 0)
        return false;
    // A gap of 2 rows halves to 1, the least a band can divide by in its colour formula. The gap
    // below point 1 is used whole, so one row is enough there.
    for (int k = 8; k >= 2; --k) {
        if (points[k - 1].Y - points[k].Y < 2)
            return false;
    }
    return points[0].Y - points[1].Y >= 1;
}

int prepareAuraPoints(SharedState &state, int pictureWidth, int pictureHeight)
{
    auto &point = state.AuraPoint;
    int S = 0;
    for (int k = 1; k <= kChakraCount; ++k)
        S += state.ChakraIntensity[k];
    point[8].Y = 0;
    point[0].Y = static_cast<std::uint16_t>(pictureHeight);
    const int Xm = static_cast<int>(
        Round((point[7].X + point[6].X + point[5].X + point[4].X + point[3].X + point[2].X + point[1].X) / 7.0));
    for (AuraPointXY &p : point)
        p.X = static_cast<std::uint16_t>(Xm);
    if (!auraPointsRenderable(point))
        throw Error(QStringLiteral("Die Chakren liegen nicht in der richtigen Reihenfolge übereinander; "
                                   "bitte die Chakren neu positionieren."));
    return auraHalfWidth(pictureWidth, S);
}

} // namespace velisto
