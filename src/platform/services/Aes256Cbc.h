#pragma once
// AES with a 256-bit key in CBC mode with PKCS#7 padding, the cipher of the local save files. The cipher
// text is always a whole number of 16-byte blocks, 1 to 16 bytes longer than the plain text.

#include "platform/services/Bytes.h"
#include "platform/services/CryptoError.h"

#include <cstddef>

namespace platform {

class Aes256Cbc {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IvSize = 16;
    static constexpr std::size_t BlockSize = 16;

    // Both throw CryptoError when the key or IV has the wrong size. Decrypt also throws when the data is
    // not a whole number of blocks or its padding is wrong, which is how a wrong key usually shows.
    static Bytes Encrypt(ByteView key, ByteView iv, ByteView plain);
    static Bytes Decrypt(ByteView key, ByteView iv, ByteView cipher);
};

}  // namespace platform
