#include "platform/services/Crc32.h"

#include <algorithm>

#include <zlib.h>

namespace platform {

std::uint32_t Crc32::Compute(ByteView bytes) { return Update(0, bytes); }

std::uint32_t Crc32::Update(std::uint32_t crc, ByteView bytes) {
    uLong value = crc;
    // zlib takes lengths as uInt; feed large buffers in pieces.
    while (!bytes.empty()) {
        std::size_t chunk = std::min<std::size_t>(bytes.size(), 1u << 30);
        value = crc32(value, bytes.data(), static_cast<uInt>(chunk));
        bytes = bytes.subspan(chunk);
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace platform
