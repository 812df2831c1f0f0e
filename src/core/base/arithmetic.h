#pragma once
// The integer arithmetic the program's rules are written in: Round (to
// nearest, halves to the even neighbour), Trunc, div and the 8/16-bit wraps.
// Use these everywhere a rule says Round, never std::round (halves away).
#include <cmath>
#include <cstdint>

namespace velisto {

// Nearest integer, halves to even (76.5 -> 76, 127.5 -> 128).
inline long long Round(double value)
{
    double floorValue = std::floor(value);
    double fraction = value - floorValue;
    long long result = static_cast<long long>(floorValue);
    if (fraction > 0.5 || (fraction == 0.5 && (result & 1) != 0))
        ++result;
    return result;
}

// Cuts towards zero.
inline long long Trunc(double value) { return static_cast<long long>(value); }

// Integer division that drops the remainder (towards zero, like Pascal's div).
inline long long Div(long long a, long long b) { return a / b; }

inline std::uint8_t Low8(long long value) { return static_cast<std::uint8_t>(value & 0xFF); }
inline std::uint16_t Low16(long long value) { return static_cast<std::uint16_t>(value & 0xFFFF); }

// A rounded colour value stored as a byte: sums above 255 become 255.
inline std::uint8_t ClampByte(long long value)
{
    return static_cast<std::uint8_t>(value > 255 ? 255 : (value < 0 ? 0 : value));
}

} // namespace velisto
