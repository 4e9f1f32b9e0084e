#pragma once
// The cipher of the local save files: AES-256 in CBC mode with PKCS#7 padding, one key and one IV for
// every file. Both come from the deployment settings before the first save is read or written, and must
// be the ones the existing files were written with.
#include "platform/services/Bytes.h"

namespace Hollowgate::HGStorage {

class Crypt {
public:
    static void SetKeys(platform::ByteView key, platform::ByteView iv);
    static bool HasKeys();
    static platform::Bytes EncryptStringToBytes_Aes(platform::ByteView plain);
    static platform::Bytes DecryptStringFromBytes_Aes(platform::ByteView cipher);
    static platform::Bytes EncryptStringToBytes_Aes(platform::ByteView plain, platform::ByteView key,
                                                    platform::ByteView iv);
    static platform::Bytes DecryptStringFromBytes_Aes(platform::ByteView cipher, platform::ByteView key,
                                                      platform::ByteView iv);
};

}  // namespace Hollowgate::HGStorage
