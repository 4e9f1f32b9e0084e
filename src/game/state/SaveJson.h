/*
 * Converts values to and from JSON through two templates, ToJson and FromJson, which choose a
 * branch by type at compile time and call themselves for nested values. For a record they pass a
 * Writer or a Reader to its field list, which calls it with a key and a field. The path handed
 * down while reading names the failing field in the FormatError. Reading fills the target in
 * place, so after an error the fields read earlier keep their new values.
 */
#pragma once
// The JSON form of save documents. A record lists its fields once, in VisitFields, and the same list
// serves writing and reading. Reading is strict: a value of the wrong type, a number out of range or a
// broken pair of arrays is an error, never a guess; a missing key keeps the constructor's value and an
// unknown key is ignored.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Game::SaveJson {

using Json = nlohmann::ordered_json;

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Writer;
class Reader;

// Both concepts test the field list with a Writer alone. A list that does not also accept a Reader
// passes here and fails to compile once FromJson uses it.
template <typename T>
concept Record = requires(T& record, Writer& writer) { record.VisitFields(writer); };
// A record declared away from the save code lists its fields in a free VisitFields(record, visitor) of
// its own namespace.
template <typename T>
concept ExternalRecord = requires(T& record, Writer& writer) { VisitFields(record, writer); };

// These traits match by partial specialisation: the general form says false, and the specialised
// one says true for that template.
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsPair : std::false_type {};
template <typename A, typename B>
struct IsPair<std::pair<A, B>> : std::true_type {};

// Declared ahead because Writer and Reader call the conversions before their definitions.
template <typename T>
Json ToJson(const T& value);

template <typename T>
void FromJson(const Json& json, T& value, const std::string& path);

class Writer {
public:
    template <typename T>
    void operator()(const char* key, const T& value) {
        Json json = ToJson(value);
        // A key written twice keeps its first position and takes the later value. Take appends
        // straight to the object's storage, which does not look for duplicates, so they must be
        // settled here.
        for (auto& field : _fields)
            if (field.first == key) {
                field.second = std::move(json);
                return;
            }
        _fields.emplace_back(key, std::move(json));
    }
    // The object, its fields in the order they were written. Its storage is sized once: an object that
    // grows copies every value it already holds, because its keys are const and cannot move.
    Json Take() {
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(_fields.size());
        // The keys in _fields are not const, so key and value can both be moved into the object.
        for (auto& [key, value] : _fields) members.emplace_back(std::move(key), std::move(value));
        _fields.clear();
        return object;
    }

private:
    std::vector<std::pair<std::string, Json>> _fields;
};

class Reader {
public:
    // Keeps a reference to the object, which must outlive the Reader.
    explicit Reader(const Json& object, std::string path) : _object(object), _path(std::move(path)) {}
    template <typename T>
    void operator()(const char* key, T& value) {
        auto found = _object.find(key);
        if (found == _object.end()) return;
        // At the root the path is the bare key, as "level"; below a field "hero" it becomes
        // "hero.level".
        FromJson(*found, value, _path.empty() ? std::string(key) : _path + "." + key);
    }

private:
    const Json& _object;
    std::string _path;
};

// A text in a numeric field gives "save field 'hero.level': expected an integer, found string". An
// integer out of range is reported as found "number", without its value.
[[noreturn]] inline void Fail(const std::string& path, const char* expected, const Json& json) {
    throw FormatError("save field '" + path + "': expected " + expected + ", found " + json.type_name());
}

template <typename T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerations are saved by number, so renumbering the enumerators changes what existing
        // saves mean.
        return Json(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        return Json(value);
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        // The value pointed to is written in full. Two pointers to one object therefore come back
        // as two separate objects.
        return value ? ToJson(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        array.get_ref<Json::array_t&>().reserve(value.size());
        for (const auto& item : value) array.push_back(ToJson(item));
        return array;
    } else if constexpr (IsPair<T>::value) {
        // The library turns a braced list of pairs that start with a text into an object, not an
        // array.
        return Json{{"Item1", ToJson(value.first)}, {"Item2", ToJson(value.second)}};
    } else if constexpr (ExternalRecord<T>) {
        Writer writer;
        // The shared field list takes a mutable record because reading needs one. Writer takes
        // each field as const, but a list may still assign to the record, as the one for VOCost
        // sets its count back.
        VisitFields(const_cast<T&>(value), writer);
        return writer.Take();
    } else {
        static_assert(Record<T>, "a save field must be a plain value, a list, an optional or a record");
        Writer writer;
        const_cast<T&>(value).VisitFields(writer);
        return writer.Take();
    }
}

template <typename T>
void ReadInteger(const Json& json, T& value, const std::string& path) {
    // Must come before the signed test, which is also true for unsigned numbers; a value above the
    // signed 64-bit range would be misread there.
    if (json.is_number_unsigned()) {
        const auto raw = json.get<std::uint64_t>();
        // For a 32-bit signed field 3000000000 exceeds 2147483647 and is refused instead of
        // wrapping.
        if (raw > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) Fail(path, "an integer in range", json);
        value = static_cast<T>(raw);
    } else if (json.is_number_integer()) {
        const auto raw = json.get<std::int64_t>();
        if (raw < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            raw > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
            Fail(path, "an integer in range", json);
        value = static_cast<T>(raw);
    } else {
        // A number written with a fraction, even 3.0, ends up here and is refused.
        Fail(path, "an integer", json);
    }
}

template <typename T>
void FromJson(const Json& json, T& value, const std::string& path) {
    // Must precede the integral branch, because bool counts as an integral type.
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Fail(path, "a bool", json);
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) Fail(path, "a text", json);
        value = json.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        // The range checked is that of the underlying type, so a number without an enumerator
        // passes.
        std::underlying_type_t<T> raw{};
        ReadInteger(json, raw, path);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(json, value, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Whole numbers are accepted too, so 2 reads as 2.0.
        if (!json.is_number()) Fail(path, "a number", json);
        value = json.get<T>();
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        // Read into a fresh value first, so an error inside leaves the old one in place and
        // missing keys take defaults, not the old contents.
        typename T::value_type inner{};
        FromJson(json, inner, path);
        value = std::move(inner);
    } else if constexpr (IsShared<T>::value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        // A new object replaces the old one, so other holders of the old pointer see no change.
        auto inner = std::make_shared<typename T::element_type>();
        FromJson(json, *inner, path);
        value = std::move(inner);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) Fail(path, "an array", json);
        // The list is replaced, not extended. If an element fails, the ones before it remain in
        // the list.
        value.clear();
        value.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            FromJson(json[i], item, path + "[" + std::to_string(i) + "]");
            value.push_back(std::move(item));
        }
    } else if constexpr (IsPair<T>::value) {
        if (!json.is_object()) Fail(path, "an object", json);
        Reader reader(json, path);
        reader("Item1", value.first);
        reader("Item2", value.second);
    } else if constexpr (ExternalRecord<T>) {
        if (!json.is_object()) Fail(path, "an object", json);
        Reader reader(json, path);
        VisitFields(value, reader);
    } else {
        static_assert(Record<T>, "a save field must be a plain value, a list, an optional or a record");
        // Reader's lookup finds no key in anything but an object, so without this check a wrong
        // value would pass as a record with its fields missing.
        if (!json.is_object()) Fail(path, "an object", json);
        Reader reader(json, path);
        value.VisitFields(reader);
    }
}

}  // namespace Game::SaveJson
