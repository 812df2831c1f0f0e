/*
 * Splits a packed colour by division and repacks its parts as a QRgb.
 */
#include "base/colour_value.h"

namespace velisto {

ColourParts splitColour(long long value)
{
    const long long blue = value / 65536;
    const long long green = (value - blue * 65536) / 256;
    return ColourParts{value - blue * 65536 - green * 256, green, blue};
}

QRgb rgbFromBgr(std::int32_t colour)
{
    // Going through uint32_t keeps the parts of a negative value non-negative; the masks then drop
    // the top byte.
    const ColourParts parts = splitColour(static_cast<std::uint32_t>(colour));
    return qRgb(static_cast<int>(parts.red & 0xFF), static_cast<int>(parts.green & 0xFF),
                static_cast<int>(parts.blue & 0xFF));
}

} // namespace velisto
