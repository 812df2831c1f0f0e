/*
 * Fills a small image with a gradient chosen from a table and dims it by one cap per colour
 * component. A table row names the function of column and row that supplies blue, green and red;
 * component() evaluates it and Festb, Festg and Festr cut the result to the current cap. Both
 * drawing methods only read the caps, while advanceLevels() changes them without drawing, so a new
 * brightness shows at the next draw. With the caps at their initial 0, each pattern comes out
 * black.
 */
#include "start_page/colour_field.h"

#include "base/arithmetic.h"
#include "base/colour_value.h"

#include <array>

namespace velisto {
namespace {

// Where a colour component of a pattern comes from.
enum class Source : std::uint8_t { X, InvX, Y, InvY, Full, Zero };

// Blue comes first here, whereas qRgb takes red first. The row {X, Full, Y} makes blue rise with
// x, green full and red rise with y.
struct Pattern {
    Source blue;
    Source green;
    Source red;
};

using S = Source;
// Patterns 1..48 (entry 0 unused). 13..16 repeat 7, 8, 5 and 6 on purpose,
// so those four gradients come up twice as often.
constexpr std::array<Pattern, kColourPatternCount + 1> kPatterns{{
    {S::Zero, S::Zero, S::Zero}, {S::X, S::Full, S::Y},       {S::X, S::Full, S::InvY}, // 1, 2
    {S::InvX, S::Full, S::Y},    {S::InvX, S::Full, S::InvY},                           // 3, 4
    {S::InvX, S::X, S::Y},       {S::InvX, S::X, S::InvY},                              // 5, 6
    {S::X, S::InvX, S::Y},       {S::X, S::InvX, S::InvY},                              // 7, 8
    {S::Full, S::X, S::Y},       {S::Full, S::X, S::InvY},                              // 9, 10
    {S::Full, S::InvX, S::Y},    {S::Full, S::InvX, S::InvY},                           // 11, 12
    {S::X, S::InvX, S::Y},       {S::X, S::InvX, S::InvY},                              // 13, 14
    {S::InvX, S::X, S::Y},       {S::InvX, S::X, S::InvY},                              // 15, 16
    {S::X, S::Y, S::Full},       {S::X, S::InvY, S::Full},                              // 17, 18
    {S::InvX, S::Y, S::Full},    {S::InvX, S::InvY, S::Full},                           // 19, 20
    {S::InvX, S::Y, S::X},       {S::InvX, S::InvY, S::X},                              // 21, 22
    {S::X, S::Y, S::InvX},       {S::X, S::InvY, S::InvX},                              // 23, 24
    {S::InvX, S::Y, S::Zero},    {S::InvX, S::InvY, S::Zero},                           // 25, 26
    {S::X, S::Y, S::Zero},       {S::X, S::InvY, S::Zero},                              // 27, 28
    {S::InvX, S::Zero, S::Y},    {S::InvX, S::Zero, S::InvY},                           // 29, 30
    {S::X, S::Zero, S::Y},       {S::X, S::Zero, S::InvY},                              // 31, 32
    {S::Zero, S::InvX, S::Y},    {S::Zero, S::InvX, S::InvY},                           // 33, 34
    {S::Zero, S::X, S::Y},       {S::Zero, S::X, S::InvY},                              // 35, 36
    {S::InvX, S::Zero, S::Zero}, {S::X, S::Zero, S::Zero},                              // 37, 38
    {S::Zero, S::InvX, S::Zero}, {S::Zero, S::X, S::Zero},                              // 39, 40
    {S::Zero, S::Zero, S::InvX}, {S::Zero, S::Zero, S::X},                              // 41, 42
    {S::InvX, S::InvX, S::Zero}, {S::X, S::X, S::Zero},                                 // 43, 44
    {S::InvX, S::Zero, S::InvX}, {S::X, S::Zero, S::X},                                 // 45, 46
    {S::Zero, S::InvX, S::InvX}, {S::Zero, S::X, S::X},                                 // 47, 48
}};

// Needs x and y in 0..255, since 255 - x would otherwise go negative and wrap in the unsigned
// result. On the surface x ends at 222, so InvX runs from 255 down to 33 and does not reach 0.
std::uint16_t component(Source source, int x, int y)
{
    switch (source) {
    case Source::X: return static_cast<std::uint16_t>(x);
    case Source::InvX: return static_cast<std::uint16_t>(255 - x);
    case Source::Y: return static_cast<std::uint16_t>(y);
    case Source::InvY: return static_cast<std::uint16_t>(255 - y);
    case Source::Full: return 255;
    case Source::Zero: return 0;
    }
    return 0;
}

// Both drawing methods index kPatterns without a bounds check and rely on this test. The table's
// entry 0 exists but is refused too.
bool isPatternNumber(int p) { return p >= 1 && p <= kColourPatternCount; }

} // namespace

ColourField::ColourField() : m_surface(kColourFieldWidth, kColourFieldHeight, QImage::Format_RGB32)
{
    // A new QImage of a given size holds uninitialised pixels, so it is filled before surface()
    // can show it.
    m_surface.fill(Qt::black);
}

void ColourField::drawPattern(int p)
{
    if (!isPatternNumber(p))
        return;
    const Pattern &pattern = kPatterns[p];
    for (int y = 0; y < kColourFieldHeight; ++y) {
        // Format_RGB32 stores a pixel as one 32-bit QRgb, which lets the row be written through
        // this pointer. scanLine also detaches the image from copies that share its pixels, so a
        // copy taken from surface() keeps its old picture.
        auto *row = reinterpret_cast<QRgb *>(m_surface.scanLine(y));
        for (int x = 0; x < kColourFieldWidth; ++x) {
            // The caps are at most 65535 but a component is at most 255, so
            // each capped component fits a byte.
            const int blue = Festb(component(pattern.blue, x, y));
            const int green = Festg(component(pattern.green, x, y));
            const int red = Festr(component(pattern.red, x, y));
            row[x] = qRgb(red, green, blue);
        }
    }
}

void ColourField::drawPatternPointByPoint(int p)
{
    if (!isPatternNumber(p))
        return;
    const Pattern &pattern = kPatterns[p];
    for (int x = 0; x <= 255; ++x) {
        for (int y = 0; y <= 255; ++y) {
            // Packs blue into the highest of three bytes and red into the lowest: blue 1, green 2,
            // red 3 give 65536 + 512 + 3 = 66051.
            const std::uint32_t colour = Festb(component(pattern.blue, x, y)) * 65536u
                                         + Festg(component(pattern.green, x, y)) * 256u
                                         + Festr(component(pattern.red, x, y));
            if (x < kColourFieldWidth && y < kColourFieldHeight)
                m_surface.setPixel(x, y, rgbFromBgr(static_cast<std::int32_t>(colour)));
        }
    }
}

void ColourField::advanceLevels()
{
    LevelB = Low16(LevelB + LevelStep);
    LevelG = Low16(LevelG + LevelStep);
    LevelR = Low16(LevelR + LevelStep);
    // With floor 100 and step 25, caps starting at 0 climb to 250, the next step's 275 is cut to
    // 255, and the step becomes -25. They then fall to 105, 80 is raised to 100, and the step is
    // +25 again. A step of 0 enters neither branch.
    if (LevelStep > 0) {
        for (std::uint16_t *level : {&LevelB, &LevelG, &LevelR})
            if (*level > 255)
                *level = 255;
        // The turn waits until all three caps have arrived; one that is there earlier is held at
        // 255 meanwhile.
        if (LevelB > 254 && LevelG > 254 && LevelR > 254)
            LevelStep = -LevelStep;
    }
    // Also runs in the same call as a turn at the top; caps of 255 pass through unchanged as long
    // as the floor is below 255.
    if (LevelStep < 0) {
        for (std::uint16_t *level : {&LevelB, &LevelG, &LevelR})
            if (*level < LevelFloor)
                *level = Low16(LevelFloor);
        if (LevelB < LevelFloor + 1 && LevelG < LevelFloor + 1 && LevelR < LevelFloor + 1)
            LevelStep = -LevelStep;
    }
}

} // namespace velisto
