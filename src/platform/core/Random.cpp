/*
 * Turns a 64-bit seed into a repeatable number stream. Reseed fills the four state words,
 * NextUInt64 is the one step that advances them, and the bounded and real draws each shape the
 * high bits of one such step.
 */
#include "platform/core/Random.h"

#include "platform/core/Environment.h"

namespace platform {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 63; at 0 the right shift would be by 64, which is undefined.
constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random() : Random(static_cast<std::int64_t>(Environment::Entropy64())) {}

Random::Random(std::int64_t seed) { Reseed(seed); }

void Random::Reseed(std::int64_t seed) {
    auto x = static_cast<std::uint64_t>(seed);
    // SplitMix advances x on each call and maps different x to different words, so the state
    // cannot become all zero, where the generator would stick.
    for (auto& word : _state) word = SplitMix(x);
}

std::uint64_t Random::NextUInt64() {
    // xoshiro256**: small, fast, and well distributed in every bit.
    const std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

std::int32_t Random::Next() { return Next(0, 0x7FFFFFFF); }

std::int32_t Random::Next(std::int32_t maxExclusive) { return Next(0, maxExclusive); }

std::int32_t Random::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
    // An empty range returns without advancing the generator.
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t high = NextUInt64() >> 32;
    // Scales 32 random bits to the range: for Next(10, 20), high 0x80000000 gives offset 5, so 15.
    const auto offset = static_cast<std::int64_t>((high * range) >> 32);
    return static_cast<std::int32_t>(minInclusive + offset);
}

double Random::NextDouble() { return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53; }

float Random::NextFloat() { return static_cast<float>(NextUInt64() >> 40) * 0x1.0p-24f; }

float Random::Range(float minInclusive, float maxInclusive) {
    // Dividing by 2^24 - 1 lets the largest draw reach t = 1.
    const float t = static_cast<float>(NextUInt64() >> 40) * (1.0f / 16777215.0f);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

Random& Random::Global() {
    static Random global;
    return global;
}

}  // namespace platform
