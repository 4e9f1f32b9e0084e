/*
 * Turns option values to text and field text back to typed values, and holds the small builders
 * with which an option class fills its table. ConvertDebugValue switches on the type's kind, trims
 * where that kind allows it, and gives nothing for text that does not fit instead of substituting
 * a default. DebugValueText goes the other way without knowing the type, since it sees only which
 * alternative the variant holds. Nothing here keeps state between calls.
 */
#include "hollowgate/admin/DebugMembers.h"

#include "platform/core/Numbers.h"
#include "platform/core/StableSort.h"

#include <algorithm>

namespace Hollowgate {

DebugType DebugType::Bool(bool optional) { return {DebugTypeKind::Bool, optional, {}, "Boolean"}; }
DebugType DebugType::Int32(bool optional) { return {DebugTypeKind::Int32, optional, {}, "Int32"}; }
DebugType DebugType::UInt32(bool optional) { return {DebugTypeKind::UInt32, optional, {}, "UInt32"}; }
DebugType DebugType::Float(bool optional) { return {DebugTypeKind::Float, optional, {}, "Single"}; }
DebugType DebugType::String() { return {DebugTypeKind::String, false, {}, "String"}; }
DebugType DebugType::Enum(std::string name, std::vector<std::pair<std::string, std::int32_t>> members, bool optional) {
    // The comparison looks at the values alone, so members that share a value count as equal and a
    // stable sort leaves them in the order given.
    platform::StableSort(members, [](const auto& a, const auto& b) { return a.second < b.second; });
    return {DebugTypeKind::Enum, optional, std::move(members), std::move(name)};
}

// Returning the class itself lets calls be chained; each call appends, so the order of calls is
// the declaration order the panel sees.
DebugClass& DebugClass::Method(DebugMemberAttribute mark, DebugMethod method) {
    methods.emplace_back(std::move(mark), std::move(method));
    return *this;
}

DebugClass& DebugClass::Property(DebugMemberAttribute mark, DebugProperty property) {
    properties.emplace_back(std::move(mark), std::move(property));
    return *this;
}

// An enumeration comes out as its number, because the variant carries no member names: with a
// member {"B", 1} the text is "1", which ConvertDebugValue would not take back, as it looks up
// "B".
std::string DebugValueText(const DebugValue& value) {
    struct Visitor {
        std::string operator()(std::monostate /*none*/) const { return {}; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::uint32_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return platform::Numbers::Format(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

bool DebugValueBool(const DebugValue& value) {
    const auto* flag = std::get_if<bool>(&value);
    return flag != nullptr && *flag;
}

namespace {

// The result is a view into the caller's characters and must not outlive them. For " 42\n" first
// is 1 and last is 2, which gives a length of 2.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Integers take an optional sign and surrounding white space.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // One plus sign has been taken off by now, so "+5" goes on as "5" while "++5" is refused here.
    // A minus sign is left for the parser.
    if (text.empty() || text.front() == '+') return std::nullopt;
    return platform::Numbers::ParseInt64(text);
}

}  // namespace

std::optional<DebugValue> ConvertDebugValue(const std::string& text, const DebugType& type) {
    switch (type.kind) {
        case DebugTypeKind::String: return DebugValue{text};
        case DebugTypeKind::Bool: {
            const auto trimmed = Trimmed(text);
            std::string lower(trimmed);
            // The lambda takes unsigned char because tolower is undefined for negative values,
            // which a plain char above 127 may be.
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (lower == "true") return DebugValue{true};
            if (lower == "false") return DebugValue{false};
            return std::nullopt;
        }
        case DebugTypeKind::Int32: {
            const auto whole = WholeNumber(text);
            // Parsing in 64 bits first lets the range be checked before narrowing: 2147483648
            // gives nothing instead of wrapping to a negative number.
            if (!whole || *whole < INT32_MIN || *whole > INT32_MAX) return std::nullopt;
            return DebugValue{static_cast<std::int32_t>(*whole)};
        }
        case DebugTypeKind::UInt32: {
            const auto whole = WholeNumber(text);
            // "-1" is refused here; the cast below would otherwise turn it into 4294967295.
            if (!whole || *whole < 0 || *whole > UINT32_MAX) return std::nullopt;
            return DebugValue{static_cast<std::uint32_t>(*whole)};
        }
        case DebugTypeKind::Float: {
            auto trimmed = Trimmed(text);
            if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
            const auto number = platform::Numbers::ParseFloat(trimmed);
            if (!number) return std::nullopt;
            return DebugValue{*number};
        }
        case DebugTypeKind::Enum:
            // Names are compared exactly, without trimming or case folding, so "en" does not match
            // "EN".
            for (const auto& [name, value] : type.enumMembers)
                if (name == text) return DebugValue{value};
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace Hollowgate
