/*
 * Turns bytes into padded Base64 text and back. One alphabet string drives both directions:
 * encoding indexes it, and decoding reads a reverse table computed from it at compile time. Each
 * step goes through a 24-bit group that stands for three bytes or four characters. Empty input
 * gives an empty result in both directions, not a failure.
 */
#include "platform/services/Base64.h"

#include <array>

namespace platform {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Alphabet positions run from 0 to 63, so this never collides with one. '=' keeps this mark too,
// which rejects padding anywhere but the end.
constexpr std::uint8_t Invalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(Invalid);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        table[static_cast<std::uint8_t>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr auto DecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    std::string text;
    // Each started group of three costs four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += Alphabet[(group >> 6) & 63];
        text += Alphabet[group & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // A lone byte 0x4D makes the group 0x4D0000, which is written as "TQ==".
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) {
            group |= std::uint32_t{bytes[i + 1]} << 8;
        }
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += rest == 2 ? Alphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        std::size_t padding = 0;
        if (last) {
            padding = text[i + 3] == '=' ? (text[i + 2] == '=' ? 2 : 1) : 0;
        }
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            std::uint8_t value = 0;
            if (j < 4 - padding) {
                value = DecodeTable[static_cast<std::uint8_t>(text[i + j])];
                if (value == Invalid) {
                    return std::nullopt;
                }
            }
            group = (group << 6) | value;
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        // Bits that padding leaves over must be zero. "TQ==" decodes to 0x4D, but "TR==" gives the
        // group 0x4D1000, whose low 16 bits are not zero, so it is refused.
        if (padding < 2) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        } else if ((group & 0xFFFF) != 0) {
            return std::nullopt;
        }
        if (padding < 1) {
            bytes.push_back(static_cast<std::uint8_t>(group));
        } else if ((group & 0xFF) != 0) {
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace platform
