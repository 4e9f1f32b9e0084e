#pragma once
// The operating system's cryptographically strong random source: keys for the deployment settings and
// the seed of a new run. Bounded draws reject the values that would favour small results, so every
// result below the bound is equally likely.

#include "platform/services/Bytes.h"

#include <cstdint>
#include <span>

namespace platform {

class SecureRandom {
public:
    // Throws CryptoError when the system cannot supply randomness.
    static void Fill(std::span<std::uint8_t> out);
    static Bytes Generate(std::size_t count);
    static std::uint32_t NextUInt32();
    // Uniform in [0, bound); bound must be at least 1.
    static std::uint32_t UniformBelow(std::uint32_t bound);
    // The same rejection step over any source of 32-bit words, so that it can be checked with a known
    // sequence.
    template <typename Source>
    static std::uint32_t UniformBelow(std::uint32_t bound, Source&& next) {
        // Values from 2^32 - (2^32 mod bound) up would make the low results more likely; draw again.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
        for (;;) {
            std::uint32_t value = next();
            if (value >= threshold) {
                return value % bound;
            }
        }
    }
};

}  // namespace platform
