#pragma once
// The program's one pseudo-random generator. Re-seeded from the clock where
// the program's rules say so; tests and the batch renderer fix the seed
// instead, so that every re-seeding starts the same sequence again.
#include <cstdint>
#include <optional>
#include <random>

namespace velisto {

class RandomGenerator {
public:
    void seed(std::uint64_t value) { m_engine.seed(value); }
    // Seeds from the clock, or with the fixed seed when one is set.
    void seedFromClock();
    // From now on every seedFromClock() uses this seed.
    void fixSeed(std::uint64_t value)
    {
        m_fixedSeed = value;
        seed(value);
    }
    // A number from 0 to n - 1, every value equally likely (n >= 1).
    int below(int n) { return static_cast<int>(std::uniform_int_distribution<std::uint32_t>(0, n - 1)(m_engine)); }

private:
    std::mt19937_64 m_engine{5489u};
    std::optional<std::uint64_t> m_fixedSeed;
};

} // namespace velisto
