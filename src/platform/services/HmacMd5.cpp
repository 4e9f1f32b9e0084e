#include "platform/services/HmacMd5.h"

#include <openssl/evp.h>

namespace platform {

// The HMAC_* calls are deprecated in OpenSSL 3 in favour of EVP_MAC, which is what is used here.
struct HmacMd5::State {
    EVP_MAC* mac = nullptr;
    EVP_MAC_CTX* context = nullptr;
    Bytes key;

    ~State() {
        EVP_MAC_CTX_free(context);
        EVP_MAC_free(mac);
    }

    void Start() {
        char digest[] = "MD5";
        OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string("digest", digest, 0), OSSL_PARAM_construct_end()};
        // A null key would mean "keep the previous key", so an empty key still passes a real pointer.
        static const std::uint8_t none = 0;
        const std::uint8_t* keyData = key.empty() ? &none : key.data();
        if (EVP_MAC_init(context, keyData, key.size(), params) != 1) {
            throw CryptoError("HMAC-MD5 set-up failed");
        }
    }
};

HmacMd5::HmacMd5(ByteView key) : _state(std::make_unique<State>()) {
    _state->key.assign(key.begin(), key.end());
    _state->mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    if (_state->mac == nullptr || (_state->context = EVP_MAC_CTX_new(_state->mac)) == nullptr) {
        throw CryptoError("HMAC is not available");
    }
    _state->Start();
}

HmacMd5::~HmacMd5() = default;
HmacMd5::HmacMd5(HmacMd5&&) noexcept = default;
HmacMd5& HmacMd5::operator=(HmacMd5&&) noexcept = default;

HmacMd5& HmacMd5::Update(ByteView data) {
    if (!data.empty() && EVP_MAC_update(_state->context, data.data(), data.size()) != 1) {
        throw CryptoError("HMAC-MD5 update failed");
    }
    return *this;
}

HmacMd5::Digest HmacMd5::Finish() {
    Digest digest{};
    std::size_t length = 0;
    if (EVP_MAC_final(_state->context, digest.data(), &length, digest.size()) != 1 || length != DigestSize) {
        throw CryptoError("HMAC-MD5 final step failed");
    }
    _state->Start();
    return digest;
}

HmacMd5::Digest HmacMd5::Compute(ByteView key, ByteView data) { return HmacMd5(key).Update(data).Finish(); }

}  // namespace platform
