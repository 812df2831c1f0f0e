#pragma once
// Colour values in the layout 0x00BBGGRR (red in the lowest byte), as the
// settings file stores the chakra colours.
#include <QRgb>
#include <cstdint>

namespace velisto {

// The three parts of a colour value as the rules split it: blue = value
// div 65536, green = (value - blue * 65536) div 256, red = the remainder
// (div cuts towards zero, so a negative value gives negative parts).
struct ColourParts {
    long long red;
    long long green;
    long long blue;
};
ColourParts splitColour(long long value);

// A colour value as a screen colour: the low three bytes.
QRgb rgbFromBgr(std::int32_t colour);

} // namespace velisto
