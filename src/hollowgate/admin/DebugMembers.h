#pragma once
// What an option class offers the administrator's panel, described without run-time type information:
// each class lists, in declaration order, its marked actions (operations with typed parameters and an
// optional result) and its marked values (properties with a getter and, when writable, a setter). The
// panel reads these tables the way it would read marks on members, and converts the fields' texts to
// the parameters' types by the rules below.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Hollowgate {

// A general value: nothing, or one of the types an option may take or return. Enumeration values
// travel as their underlying number.
using DebugValue = std::variant<std::monostate, bool, std::int32_t, std::uint32_t, float, std::string>;

enum class DebugTypeKind : std::uint8_t { Bool, Int32, UInt32, Float, String, Enum };

struct DebugType {
    DebugTypeKind kind = DebugTypeKind::String;
    bool optional = false;
    // An enumeration's member names with their values, in ascending value order.
    std::vector<std::pair<std::string, std::int32_t>> enumMembers;
    // The short name shown beside a text field: String, Int32, UInt32, Single, Boolean or the enumeration's.
    std::string name;

    static DebugType Bool(bool optional = false);
    static DebugType Int32(bool optional = false);
    static DebugType UInt32(bool optional = false);
    static DebugType Float(bool optional = false);
    static DebugType String();
    static DebugType Enum(std::string name, std::vector<std::pair<std::string, std::int32_t>> members,
                          bool optional = false);
};

// The marks' three texts; each may be empty.
struct DebugMemberAttribute {
    std::string CustomName;
    std::string TabKind;
    std::string Group;
};

struct DebugParameter {
    std::string name;
    DebugType type;
};

struct DebugMethod {
    std::string name;  // the member's own name
    std::vector<DebugParameter> parameters;
    std::optional<DebugType> result;
    std::function<DebugValue(const std::vector<DebugValue>&)> invoke;
};

struct DebugProperty {
    std::string name;
    DebugType type;
    std::function<DebugValue()> getter;
    std::function<void(const DebugValue&)> setter;  // empty for a read-only value
    bool CanWrite() const { return static_cast<bool>(setter); }
};

struct DebugMemberInfo {
    std::string Name;
    std::string TabKind;
    std::string Group;
};

struct DebugMethodInfo : DebugMemberInfo {
    DebugMethod Method;
};

struct DebugPropertyInfo : DebugMemberInfo {
    DebugProperty Property;
};

// One marked class: its marked actions and values, each in declaration order.
struct DebugClass {
    std::string name;
    std::vector<std::pair<DebugMemberAttribute, DebugMethod>> methods;
    std::vector<std::pair<DebugMemberAttribute, DebugProperty>> properties;

    DebugClass& Method(DebugMemberAttribute mark, DebugMethod method);
    DebugClass& Property(DebugMemberAttribute mark, DebugProperty property);
};

// The text form of a value as a field shows it (invariant culture: 1.3, True, -5); nothing is "".
std::string DebugValueText(const DebugValue& value);
// A field's text as a value of the type; nothing when it does not convert. An optional type converts as
// its underlying one, so an empty text never yields nothing; an enumeration parses by member name.
std::optional<DebugValue> ConvertDebugValue(const std::string& text, const DebugType& type);
// The value as a bool (nothing and other kinds are false).
bool DebugValueBool(const DebugValue& value);

// The framework's own options: the device id, the language, statistics, the development server and the
// advertisement switches.
class DefaultAdminOptions {
public:
    static const DebugClass& Describe();
};

}  // namespace Hollowgate
