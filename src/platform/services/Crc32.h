#pragma once
// CRC-32 of ISO-HDLC (the checksum of zlib and PNG): reflected polynomial 0xEDB88320, initial value and
// final XOR 0xFFFFFFFF. It guards the payload of the local save files.

#include "platform/services/Bytes.h"

#include <cstdint>

namespace platform {

class Crc32 {
public:
    static std::uint32_t Compute(ByteView bytes);
    // Continues a checksum over more bytes; Update(Compute(a), b) == Compute(a + b).
    static std::uint32_t Update(std::uint32_t crc, ByteView bytes);
};

}  // namespace platform
