/*
 * Re-seeds the generator from the clock's tick count, unless a fixed seed takes precedence.
 */
#include "base/random_generator.h"

#include <chrono>

namespace velisto {

void RandomGenerator::seedFromClock()
{
    if (m_fixedSeed) {
        seed(*m_fixedSeed);
        return;
    }
    seed(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

} // namespace velisto
