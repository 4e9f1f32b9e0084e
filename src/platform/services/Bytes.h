#pragma once
// Byte buffers as the platform's services pass them: owned vectors in, read-only views out, and the
// conversions to and from text that bodies, keys and signatures need.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline Bytes ToBytes(std::string_view text) {
    auto view = AsBytes(text);
    return {view.begin(), view.end()};
}

inline std::string ToText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

}  // namespace platform
