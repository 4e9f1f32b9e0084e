#pragma once
// The keyed hash that signs backend requests and answers. It can be fed in pieces, so a body and a
// session id are hashed without first joining them.

#include "platform/services/Bytes.h"
#include "platform/services/CryptoError.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {

class HmacMd5 {
public:
    static constexpr std::size_t DigestSize = 16;
    using Digest = std::array<std::uint8_t, DigestSize>;

    explicit HmacMd5(ByteView key);
    ~HmacMd5();
    HmacMd5(HmacMd5&&) noexcept;
    HmacMd5& operator=(HmacMd5&&) noexcept;

    HmacMd5& Update(ByteView data);
    // The digest of everything fed since construction or the last Finish; the hash then starts over
    // with the same key.
    Digest Finish();

    static Digest Compute(ByteView key, ByteView data);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace platform
