#pragma once
// The program's one pseudo-random generator. Re-seeded from the clock where
// the program's rules say so; tests seed it with a fixed number instead.
#include <cstdint>
#include <random>

namespace velisto {

class RandomGenerator {
public:
    void seed(std::uint64_t value) { m_engine.seed(value); }
    void seedFromClock();
    // A number from 0 to n - 1, every value equally likely (n >= 1).
    int below(int n)
    {
        return static_cast<int>(std::uniform_int_distribution<std::uint32_t>(0, n - 1)(m_engine));
    }

private:
    std::mt19937_64 m_engine{5489u};
};

} // namespace velisto
