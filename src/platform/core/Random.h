#pragma once
// The game's own pseudo-random generator, so that a seed gives the same sequence on every machine and
// compiler. Each bounded draw takes exactly one step of the generator, which keeps replays exact.

#include <cstdint>

namespace platform {

class Random {
public:
    // A generator seeded from the environment's entropy (see Environment).
    Random();
    explicit Random(std::int64_t seed);

    void Reseed(std::int64_t seed);

    // The next raw 64 bits.
    std::uint64_t NextUInt64();
    // A non-negative integer below 2^31 - 1.
    std::int32_t Next();
    // An integer in [0, maxExclusive); 0 when maxExclusive <= 0.
    std::int32_t Next(std::int32_t maxExclusive);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive);
    // A real number in [0, 1).
    double NextDouble();
    float NextFloat();
    // A real number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

    // The engine-wide generator that rules use when they are given none. Seeded once from the
    // environment; tests reseed it through Environment::SetSeed.
    static Random& Global();

private:
    std::uint64_t _state[4]{};
};

}  // namespace platform
