/*
 * Both functions overwrite all of AuraColor in the shared state, so whichever runs last decides
 * the gradient the renderer paints.
 */
#include "aura/aura_colours.h"

#include "base/arithmetic.h"
#include "base/colour_value.h"

namespace velisto {
namespace {

// Intensity is a percentage and Round takes halves to even: 201 at 50 gives 100.5, stored as 100.
std::uint8_t darkened(long long component, int intensity)
{
    return Low8(Round(static_cast<double>(component * intensity) / 100.0));
}

} // namespace

void SelectColors(SharedState &state)
{
    state.AuraColor[8] = Rgb{225, 225, 225};
    for (int k = kChakraCount; k >= 1; --k) {
        const ColourParts c = splitColour(state.ChakraColor[k]);
        const int intensity = state.ChakraIntensity[k];
        state.AuraColor[k] = Rgb{darkened(Low8(c.red), intensity), darkened(c.green, intensity),
                                 darkened(c.blue, intensity)};
    }
    state.AuraColor[0] = Rgb{0, 0, 0};
}

void RandomColors(SharedState &state)
{
    state.Random.seedFromClock();
    // The draws share one generator sequence, so reordering the points or channels changes the
    // colours a given seed yields.
    for (int p = kAuraPointCount - 1; p >= 0; --p) {
        Rgb &colour = state.AuraColor[p];
        colour.red = static_cast<std::uint8_t>(state.Random.below(256));
        colour.green = static_cast<std::uint8_t>(state.Random.below(256));
        colour.blue = static_cast<std::uint8_t>(state.Random.below(256));
    }
    // These intensities do not darken the colours drawn above.
    for (int k = kChakraCount; k >= 1; --k)
        state.ChakraIntensity[k] = static_cast<std::uint8_t>(state.Random.below(70) + 31);
}

} // namespace velisto
