/*
 * Holds one key and IV for the process and hands them to the AES routine. The overloads without
 * key arguments use the held pair and throw while no key is set, so SetKeys must run first; the
 * others use only what they are given.
 */
#include "hollowgate/storage/Crypt.h"

#include "platform/services/Aes256Cbc.h"

#include <stdexcept>

namespace Hollowgate::HGStorage {
namespace {

struct Keys {
    platform::Bytes key;
    platform::Bytes iv;
};
Keys& Held() {
    static Keys keys;
    return keys;
}

}  // namespace

void Crypt::SetKeys(platform::ByteView key, platform::ByteView iv) {
    // Both are copied, so the caller's buffers may go away afterwards.
    Held().key.assign(key.begin(), key.end());
    Held().iv.assign(iv.begin(), iv.end());
}

// Judged by the key alone; setting an empty key therefore counts as having none.
bool Crypt::HasKeys() { return !Held().key.empty(); }

platform::Bytes Crypt::EncryptStringToBytes_Aes(platform::ByteView plain) {
    if (!HasKeys()) throw std::runtime_error("the save cipher has no key");
    return platform::Aes256Cbc::Encrypt(Held().key, Held().iv, plain);
}

platform::Bytes Crypt::DecryptStringFromBytes_Aes(platform::ByteView cipher) {
    if (!HasKeys()) throw std::runtime_error("the save cipher has no key");
    return platform::Aes256Cbc::Decrypt(Held().key, Held().iv, cipher);
}

platform::Bytes Crypt::EncryptStringToBytes_Aes(platform::ByteView plain, platform::ByteView key,
                                                platform::ByteView iv) {
    return platform::Aes256Cbc::Encrypt(key, iv, plain);
}

platform::Bytes Crypt::DecryptStringFromBytes_Aes(platform::ByteView cipher, platform::ByteView key,
                                                  platform::ByteView iv) {
    return platform::Aes256Cbc::Decrypt(key, iv, cipher);
}

}  // namespace Hollowgate::HGStorage
