#pragma once
// The colour field behind the main window: one of 48 gradient patterns per
// timer tick, drawn on a 223 x 137 surface with every colour component capped
// at a brightness level that climbs to 255 and falls back, so the field seems
// to breathe.
#include <QImage>
#include <cstdint>

namespace velisto {

constexpr int kColourFieldWidth = 223;
constexpr int kColourFieldHeight = 137;
constexpr int kColourPatternCount = 48;

class ColourField {
public:
    ColourField();

    // Caps of the blue, green and red components; 0 at program start and
    // never reset.
    std::uint16_t LevelB = 0;
    std::uint16_t LevelG = 0;
    std::uint16_t LevelR = 0;
    // Lowest cap of the falling phase and the step per picture; the main
    // window sets them to 100 and +25 each time it becomes active.
    std::int32_t LevelFloor = 0;
    std::int32_t LevelStep = 0;

    std::uint16_t Festb(std::uint16_t v) const { return v <= LevelB ? v : LevelB; }
    std::uint16_t Festg(std::uint16_t v) const { return v <= LevelG ? v : LevelG; }
    std::uint16_t Festr(std::uint16_t v) const { return v <= LevelR ? v : LevelR; }

    // Draws pattern p (1..48) over the whole surface with the current caps,
    // row by row through scanLine. Any other p leaves the surface as it is.
    void drawPattern(int p);
    // The same picture, written as the rule reads: 256 x 256 points one at a
    // time, skipping those outside the surface. Kept as the tests' oracle.
    void drawPatternPointByPoint(int p);
    // Moves the caps one step up or down, turning at 255 and at LevelFloor.
    void advanceLevels();

    const QImage &surface() const { return m_surface; }

private:
    QImage m_surface;
};

} // namespace velisto
