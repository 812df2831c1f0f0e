#pragma once
// The aura colours of the nine aura points: from the chosen chakra colours
// darkened by the intensities, or all at random.
#include "base/shared_state.h"

namespace velisto {

// AuraColor from ChakraColor and ChakraIntensity; top edge light grey,
// bottom edge black.
void SelectColors(SharedState &state);

// Re-seeds the generator, then draws all nine aura colours (27 numbers,
// top edge first, red-green-blue each) and the seven intensities 31..100
// (chakra 7 first).
void RandomColors(SharedState &state);

} // namespace velisto
