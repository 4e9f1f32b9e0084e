/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both directions share Run,
 * which checks sizes, feeds the input in one update and lets the final call deal with the padding.
 * Every failure surfaces as a CryptoError, and no partial output is returned.
 */
#include "platform/services/Aes256Cbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace platform {
namespace {

// Frees the context on every way out of Run, the throwing ones included.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

void CheckSizes(ByteView key, ByteView iv) {
    if (key.size() != Aes256Cbc::KeySize) {
        throw CryptoError("AES-256 key must be 32 bytes, got " + std::to_string(key.size()));
    }
    if (iv.size() != Aes256Cbc::IvSize) {
        throw CryptoError("AES initialisation vector must be 16 bytes, got " + std::to_string(iv.size()));
    }
}

Bytes Run(bool encrypt, ByteView key, ByteView iv, ByteView input) {
    CheckSizes(key, iv);
    // OpenSSL counts lengths in int; a save is far smaller, but refuse rather than truncate.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - Aes256Cbc::BlockSize) {
        throw CryptoError("AES input too large");
    }
    Context context(EVP_CIPHER_CTX_new());
    if (!context) {
        throw CryptoError("AES context could not be created");
    }
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw CryptoError("AES set-up failed");
    }
    // One spare block leaves room for padding. Encrypting 20 bytes reserves 36: the update writes
    // 16, the final call 16 more, and the result is cut to 32. Decrypting those 32 yields 16 and
    // then 4.
    Bytes output(input.size() + Aes256Cbc::BlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        throw CryptoError(encrypt ? "AES encryption failed" : "AES decryption failed");
    }
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        throw CryptoError(encrypt ? "AES encryption failed" : "AES decryption failed: bad length or padding");
    }
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

}  // namespace

Bytes Aes256Cbc::Encrypt(ByteView key, ByteView iv, ByteView plain) { return Run(true, key, iv, plain); }

Bytes Aes256Cbc::Decrypt(ByteView key, ByteView iv, ByteView cipher) {
    if (cipher.empty() || cipher.size() % BlockSize != 0) {
        // Reports a wrong key or IV size ahead of the bad data length, the same precedence as in
        // Run.
        CheckSizes(key, iv);
        throw CryptoError("AES decryption failed: data is not a whole number of blocks");
    }
    return Run(false, key, iv, cipher);
}

}  // namespace platform
