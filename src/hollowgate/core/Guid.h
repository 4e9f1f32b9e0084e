#pragma once
// A 16-byte globally unique id as the framework stores it: the bytes in their stored order, the order in
// which save files and backend records carry them (the first group little-endian 32-bit, the next two
// little-endian 16-bit, then eight bytes as they are). Profiles and saves are named by these ids.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Hollowgate {

struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    // A new random id (version 4), drawn from the platform's entropy source so tests can repeat it.
    static Guid NewGuid();
    // The standard text form with dashes, in which the first three groups are written most significant
    // byte first; none when the text is not such a GUID.
    static std::optional<Guid> ParseStandard(std::string_view text);
    std::string ToStandardString() const;
    bool IsEmpty() const;

    friend bool operator==(const Guid&, const Guid&) = default;
};

class GuidExt {
public:
    // The 36-character id text: the bytes in stored order as lower-case hex, with dashes before the
    // bytes at positions 4, 6, 8 and 10. It names profiles and local save files.
    static std::string Stringify(const Guid& guid);
};

}  // namespace Hollowgate
