#include "hollowgate/core/Guid.h"

#include "platform/core/Environment.h"

namespace Hollowgate {
namespace {

constexpr char HexDigits[] = "0123456789abcdef";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The standard text prints the first three groups most significant byte first; in stored order those
// groups are little-endian, so text position i shows stored byte StandardOrder[i].
constexpr std::array<int, 16> StandardOrder = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

std::string WriteHex(const Guid& guid, const std::array<int, 16>& order) {
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        const auto byte = guid.bytes[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        text.push_back(HexDigits[byte >> 4]);
        text.push_back(HexDigits[byte & 0x0f]);
    }
    return text;
}

}  // namespace

Guid Guid::NewGuid() {
    Guid guid;
    for (int half = 0; half < 2; ++half) {
        auto bits = platform::Environment::Entropy64();
        for (int i = 0; i < 8; ++i) {
            guid.bytes[(static_cast<std::size_t>(half) * 8) + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(bits >> (8 * i));
        }
    }
    // Version 4 sits in the high nibble of the third group's most significant byte, the variant in the
    // top bits of the fourth group's first byte.
    guid.bytes[7] = static_cast<std::uint8_t>((guid.bytes[7] & 0x0f) | 0x40);
    guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3f) | 0x80);
    return guid;
}

std::optional<Guid> Guid::ParseStandard(std::string_view text) {
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    if (text.size() != 36) return std::nullopt;
    Guid guid;
    std::size_t pos = 0;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            if (text[pos] != '-') return std::nullopt;
            ++pos;
        }
        const int high = HexValue(text[pos]);
        const int low = HexValue(text[pos + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        pos += 2;
        guid.bytes[static_cast<std::size_t>(StandardOrder[static_cast<std::size_t>(i)])] =
            static_cast<std::uint8_t>(high * 16 + low);
    }
    return guid;
}

std::string Guid::ToStandardString() const { return WriteHex(*this, StandardOrder); }

bool Guid::IsEmpty() const {
    for (auto byte : bytes)
        if (byte != 0) return false;
    return true;
}

std::string GuidExt::Stringify(const Guid& guid) {
    return WriteHex(guid, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
}

}  // namespace Hollowgate
