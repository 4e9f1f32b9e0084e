#pragma once
// The error that the cryptographic services throw when an operation cannot complete: a wrong key size,
// data that does not decrypt, or a library failure. It never carries key material.

#include <stdexcept>
#include <string>

namespace platform {

class CryptoError : public std::runtime_error {
public:
    explicit CryptoError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
