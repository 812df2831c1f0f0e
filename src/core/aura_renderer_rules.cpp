/*
 * Checks that the stored aura points run downwards from row 0 with enough space between them, and
 * supplies the message for points that do not.
 */
#include "aura_renderer_rules.h"

namespace velisto {

bool auraPointsRenderable(const std::array<AuraPointXY, kAuraPointCount> &points)
{
    if (points[8].Y != 0)
        return false;
    for (int k = 8; k >= 2; --k) {
        // The 16-bit values are subtracted as int, so a reversed pair gives a negative gap and
        // fails.
        if (points[k - 1].Y - points[k].Y < 2)
            return false;
    }
    // The lowest band may be a single row high.
    return points[0].Y - points[1].Y >= 1;
}

QString auraPointsOutOfOrderMessage()
{
    return QStringLiteral("Die Chakren liegen nicht in der richtigen Reihenfolge übereinander; "
                          "bitte die Chakren neu positionieren.");
}

} // namespace velisto
