#pragma once

#include <cstdint>

namespace Mivel {

// Fixed-seed generator (splitmix64). The map has to come out byte for byte the
// same on every build, so values are scaled to ranges here: the standard
// distributions may differ between library versions.
class TRandom {
public:
    explicit constexpr TRandom(std::uint64_t seed) : State(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (State += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // Uniform in [low, high).
    double Uniform(double low, double high) { return low + (high - low) * Unit(); }

    bool Chance(double probability) { return Unit() < probability; }

private:
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    std::uint64_t State = 0;
};

}  // namespace Mivel
