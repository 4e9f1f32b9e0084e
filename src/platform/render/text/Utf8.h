#pragma once
// Conversion between UTF-8 bytes and code points for the text system. Texts come from language files,
// saves and the player's typing, so a malformed byte sequence is shown as U+FFFD instead of failing.

#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes UTF-8; each malformed, truncated, overlong or surrogate sequence becomes one U+FFFD.
std::u32string DecodeUtf8(std::string_view bytes);

// Encodes code points as UTF-8; a value that is no Unicode scalar becomes U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace platform
