#pragma once
// Standard Base64 with padding, the encoding of signatures and of the keys in the deployment settings.
// Decoding is strict: only the standard alphabet, padded to a multiple of four, with no whitespace and no
// stray bits in the last group, so that one text has exactly one meaning.

#include "platform/services/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Base64 {
public:
    static std::string Encode(ByteView bytes);
    // None when the text is not canonical Base64.
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace platform
