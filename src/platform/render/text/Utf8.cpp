#include "platform/render/text/Utf8.h"

namespace platform {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

bool IsScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Reads one sequence at `pos`; returns the code point and advances `pos` past the bytes it used.
// A bad sequence consumes only its lead byte, or the lead and the valid continuations before the fault,
// so that the next character is not swallowed.
char32_t DecodeOne(std::string_view bytes, size_t& pos) {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    ++pos;
    if (lead < 0x80U) return lead;
    // These leads can only begin an overlong form or a value beyond U+10FFFF.
    if (lead == 0xC0U || lead == 0xC1U || lead >= 0xF5U) return kReplacementCharacter;
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        value = lead & 0x1FU;
        minimum = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        value = lead & 0x0FU;
        minimum = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        value = lead & 0x07U;
        minimum = 0x10000;
    } else {
        return kReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        if (pos >= bytes.size() || !IsContinuation(static_cast<unsigned char>(bytes[pos])))
            return kReplacementCharacter;
        value = (value << 6U) | (static_cast<unsigned char>(bytes[pos]) & 0x3FU);
        ++pos;
    }
    if (value < minimum || !IsScalar(value)) return kReplacementCharacter;
    return value;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    size_t pos = 0;
    while (pos < bytes.size()) out.push_back(DecodeOne(bytes, pos));
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (!IsScalar(c)) c = kReplacementCharacter;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0U | (c >> 6U)));
            out.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0U | (c >> 12U)));
            out.push_back(static_cast<char>(0x80U | ((c >> 6U) & 0x3FU)));
            out.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
        } else {
            out.push_back(static_cast<char>(0xF0U | (c >> 18U)));
            out.push_back(static_cast<char>(0x80U | ((c >> 12U) & 0x3FU)));
            out.push_back(static_cast<char>(0x80U | ((c >> 6U) & 0x3FU)));
            out.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
        }
    }
    return out;
}

}  // namespace platform
