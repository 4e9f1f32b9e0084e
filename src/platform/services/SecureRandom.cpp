/*
 * Draws random bytes from OpenSSL and builds every other kind of result on Fill, so a failure of
 * the source reaches each caller as a CryptoError.
 */
#include "platform/services/SecureRandom.h"

#include "platform/services/CryptoError.h"

#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

namespace platform {

void SecureRandom::Fill(std::span<std::uint8_t> out) {
    while (!out.empty()) {
        // RAND_bytes takes its length as an int, so longer buffers are filled in pieces.
        std::size_t chunk = std::min<std::size_t>(out.size(), INT_MAX);
        if (RAND_bytes(out.data(), static_cast<int>(chunk)) != 1) {
            throw CryptoError("the system's secure random source failed");
        }
        out = out.subspan(chunk);
    }
}

Bytes SecureRandom::Generate(std::size_t count) {
    Bytes bytes(count);
    Fill(bytes);
    return bytes;
}

std::uint32_t SecureRandom::NextUInt32() {
    std::uint8_t raw[4];
    Fill(raw);
    return std::uint32_t{raw[0]} | (std::uint32_t{raw[1]} << 8) | (std::uint32_t{raw[2]} << 16) |
           (std::uint32_t{raw[3]} << 24);
}

std::uint32_t SecureRandom::UniformBelow(std::uint32_t bound) {
    // A zero bound would reach the template's remainder by zero.
    if (bound == 0) {
        throw std::invalid_argument("SecureRandom::UniformBelow needs a bound of at least 1");
    }
    // For a bound of 10 the threshold is 6: draws 0 to 5 are repeated, and the count of values
    // left divides evenly by 10.
    return UniformBelow(bound, [] { return NextUInt32(); });
}

}  // namespace platform
