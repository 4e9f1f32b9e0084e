/*
 * The writer appends to a buffer it owns and the reader walks a view of such bytes from front to
 * back. Nothing in the bytes marks a type or a field, so data must be read with the same calls in
 * the same order as it was written. Numbers pass through Little on both sides, and bad input
 * surfaces as InvalidDataError.
 */
#pragma once
// Little-endian binary writing and reading for the save files. Texts are UTF-8 preceded by their byte
// count in 7-bit groups, lowest first. The reader checks every length and count against the bytes that
// are left before it takes or allocates anything, so a damaged file fails cleanly.
#include "platform/services/Bytes.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Hollowgate::HGStorage {

class InvalidDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BinaryWriter {
public:
    void U8(std::uint8_t value) { _bytes.push_back(value); }
    void U16(std::uint16_t value) { Little(value, 2); }
    void U32(std::uint32_t value) { Little(value, 4); }
    void U64(std::uint64_t value) { Little(value, 8); }
    void I64(std::int64_t value) { Little(static_cast<std::uint64_t>(value), 8); }
    void Raw(platform::ByteView bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }
    void Text(const std::string& text) {
        auto length = static_cast<std::uint64_t>(text.size());
        // The limit of 31 bits keeps the length within the five groups that Text in the reader
        // accepts.
        if (length > 0x7fffffffu) throw std::length_error("text too long for the save format");
        // A length of 300 gives 0xAC, its low seven bits with the continuation bit, and then 0x02.
        // The loop tests at its end so that an empty text still writes one zero byte.
        do {
            auto group = static_cast<std::uint8_t>(length & 0x7f);
            length >>= 7;
            if (length != 0) group |= 0x80;
            _bytes.push_back(group);
        } while (length != 0);
        Raw(platform::AsBytes(text));
    }
    const platform::Bytes& Bytes() const { return _bytes; }
    // Moves the buffer out, so this should be the last call on a writer.
    platform::Bytes Take() { return std::move(_bytes); }

private:
    void Little(std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i) _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    platform::Bytes _bytes;
};

// Does not own the bytes: the buffer must outlive the reader and the views that Raw returns, while
// Text returns its own string.
class BinaryReader {
public:
    explicit BinaryReader(platform::ByteView bytes) : _bytes(bytes) {}
    std::size_t Remaining() const { return _bytes.size() - _position; }
    std::size_t Position() const { return _position; }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Little(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Little(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Little(4)); }
    std::uint64_t U64() { return Little(8); }
    std::int64_t I64() { return static_cast<std::int64_t>(Little(8)); }
    platform::ByteView Raw(std::size_t count) {
        Need(count);
        auto view = _bytes.subspan(_position, count);
        _position += count;
        return view;
    }
    std::string Text() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Shift 28 belongs to the fifth group, the last one allowed; this bounds the loop and
            // keeps the shift below 64.
            if (shift > 28) throw InvalidDataError("a text length is damaged");
            const auto group = U8();
            length |= static_cast<std::uint64_t>(group & 0x7f) << shift;
            if ((group & 0x80) == 0) break;
        }
        auto view = Raw(static_cast<std::size_t>(length));
        return platform::ToText(view);
    }

private:
    void Need(std::size_t count) const {
        // Comparing with what is left, rather than adding the count to the position, cannot
        // overflow for a huge count. It runs before the position moves, so a failed Raw consumes
        // nothing.
        if (count > Remaining()) throw InvalidDataError("the data ends early");
    }
    std::uint64_t Little(int count) {
        Need(static_cast<std::size_t>(count));
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value |= static_cast<std::uint64_t>(_bytes[_position + static_cast<std::size_t>(i)]) << (8 * i);
        _position += static_cast<std::size_t>(count);
        return value;
    }
    platform::ByteView _bytes;
    std::size_t _position = 0;
};

}  // namespace Hollowgate::HGStorage
