#pragma once
// Backend records to and from BSON. A record lists its members once, in wire order, in a member template
// `Fields(visitor)` calling `visitor("key", member)`; the same list writes and reads it. Members may be
// texts (an optional one is null when absent, which differs from empty), bools, integers (read from 32- or
// 64-bit elements and range-checked), doubles, date-times, GUIDs (binary subtype 4, stored byte order),
// bytes (binary), maps from text (embedded documents), lists (arrays), key-value lists ([name, value]
// pairs) and nested records. Members missing from a document keep their defaults; unknown keys are
// ignored; a member of the wrong type fails the read.
#include "hollowgate/core/DateTime.h"
#include "hollowgate/core/Guid.h"
#include "platform/core/OrderedMap.h"
#include "platform/services/Bytes.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Hollowgate {

class BsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One decoded or to-be-encoded BSON element.
struct BsonValue {
    enum class Type : std::uint8_t { Null, Bool, Int32, Int64, Double, String, DateTime, Binary, Document, Array };
    explicit BsonValue(Type kind = Type::Null) : type(kind) {}
    Type type = Type::Null;
    bool boolean = false;
    std::int64_t integer = 0;  // Int32, Int64 and DateTime (milliseconds)
    double number = 0;
    std::string text;
    platform::Bytes binary;
    std::uint8_t subtype = 0;
    // Members of a Document or an Array, in order.
    std::vector<std::string> keys;
    std::vector<BsonValue> values;

    void Add(std::string key, BsonValue value) {
        keys.push_back(std::move(key));
        values.push_back(std::move(value));
    }
    std::size_t Size() const { return keys.size(); }
    const BsonValue* Find(std::string_view key) const {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return &values[i];
        return nullptr;
    }
};

// The document encoding itself, through the BSON library.
platform::Bytes EncodeBsonDocument(const BsonValue& document);
BsonValue DecodeBsonDocument(platform::ByteView bytes);

// A list of (name, value) pairs written as an array of two-element arrays; absent is null.
template <typename T>
struct KeyValueList {
    std::optional<std::vector<std::pair<std::string, T>>> items;
};

namespace bson_detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <>
struct IsVector<platform::Bytes> : std::false_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename V>
struct IsMap<platform::OrderedMap<std::string, V>> : std::true_type {};
template <typename T>
struct IsKeyValueList : std::false_type {};
template <typename V>
struct IsKeyValueList<KeyValueList<V>> : std::true_type {};

template <typename T>
BsonValue ToValue(const T& value);

class Writer {
public:
    BsonValue document{BsonValue(BsonValue::Type::Document)};
    template <typename T>
    void operator()(const char* key, T& value) {
        document.Add(key, ToValue(value));
    }
};

template <typename T>
BsonValue ToValue(const T& value) {
    BsonValue out;
    if constexpr (IsOptional<T>::value) {
        if (!value) return out;
        return ToValue(*value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out.type = BsonValue::Type::Bool;
        out.boolean = value;
    } else if constexpr (std::is_integral_v<T>) {
        const auto wide = static_cast<std::int64_t>(value);
        if constexpr (std::is_same_v<T, std::uint64_t>) {
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                throw BsonError("an unsigned 64-bit value too large for BSON");
        }
        if constexpr (sizeof(T) <= 4 && !std::is_same_v<T, std::uint32_t>) {
            out.type = BsonValue::Type::Int32;
        } else {
            out.type = BsonValue::Type::Int64;
        }
        out.integer = wide;
    } else if constexpr (std::is_floating_point_v<T>) {
        out.type = BsonValue::Type::Double;
        out.number = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.type = BsonValue::Type::String;
        out.text = value;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        out.type = BsonValue::Type::DateTime;
        out.integer = value.unixMilliseconds;
    } else if constexpr (std::is_same_v<T, Guid>) {
        out.type = BsonValue::Type::Binary;
        out.subtype = 4;
        out.binary.assign(value.bytes.begin(), value.bytes.end());
    } else if constexpr (std::is_same_v<T, platform::Bytes>) {
        out.type = BsonValue::Type::Binary;
        out.binary = value;
    } else if constexpr (IsMap<T>::value) {
        out.type = BsonValue::Type::Document;
        for (const auto& [name, item] : value) out.Add(name, ToValue(item));
    } else if constexpr (IsVector<T>::value) {
        out.type = BsonValue::Type::Array;
        std::size_t index = 0;
        for (const auto& item : value) out.Add(std::to_string(index++), ToValue(item));
    } else if constexpr (IsKeyValueList<T>::value) {
        if (!value.items) return out;
        out.type = BsonValue::Type::Array;
        std::size_t index = 0;
        for (const auto& [name, item] : *value.items) {
            BsonValue pair(BsonValue::Type::Array);
            pair.Add("0", ToValue(name));
            pair.Add("1", ToValue(item));
            out.Add(std::to_string(index++), std::move(pair));
        }
    } else {
        Writer writer;
        const_cast<T&>(value).Fields(writer);
        return std::move(writer.document);
    }
    return out;
}

[[noreturn]] inline void WrongType(const std::string& key, const char* wanted) {
    throw BsonError("BSON member '" + key + "' is not " + wanted);
}

template <typename T>
void FromValue(const BsonValue& in, T& value, const std::string& key);

class Reader {
public:
    explicit Reader(const BsonValue& document) : _document(document) {}
    template <typename T>
    void operator()(const char* key, T& value) {
        if (const auto* found = _document.Find(key)) FromValue(*found, value, key);
    }

private:
    const BsonValue& _document;
};

template <typename T>
void FromValue(const BsonValue& in, T& value, const std::string& key) {
    using Type = BsonValue::Type;
    if constexpr (IsOptional<T>::value) {
        if (in.type == Type::Null) {
            value.reset();
            return;
        }
        typename T::value_type inner{};
        FromValue(in, inner, key);
        value = std::move(inner);
    } else if constexpr (IsKeyValueList<T>::value) {
        if (in.type == Type::Null) {
            value.items.reset();
            return;
        }
        if (in.type != Type::Array) WrongType(key, "an array of pairs");
        value.items.emplace();
        for (const auto& element : in.values) {
            if (element.type != Type::Array || element.Size() < 2) WrongType(key, "an array of pairs");
            std::pair<std::string, typename decltype(value.items)::value_type::value_type::second_type> pair;
            FromValue(element.values[0], pair.first, key);
            FromValue(element.values[1], pair.second, key);
            value.items->push_back(std::move(pair));
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (in.type != Type::Bool) WrongType(key, "a bool");
        value = in.boolean;
    } else if constexpr (std::is_integral_v<T>) {
        if (in.type != Type::Int32 && in.type != Type::Int64) WrongType(key, "an integer");
        if constexpr (std::is_signed_v<T>) {
            if (in.integer < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                in.integer > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                WrongType(key, "in range");
        } else {
            if (in.integer < 0) WrongType(key, "in range");
            if constexpr (sizeof(T) < 8) {
                if (static_cast<std::uint64_t>(in.integer) > std::numeric_limits<T>::max()) WrongType(key, "in range");
            }
        }
        value = static_cast<T>(in.integer);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (in.type == Type::Double) value = static_cast<T>(in.number);
        else if (in.type == Type::Int32 || in.type == Type::Int64)
            value = static_cast<T>(in.integer);
        else
            WrongType(key, "a number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.type != Type::String) WrongType(key, "a text");
        value = in.text;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (in.type != Type::DateTime) WrongType(key, "a date-time");
        value.unixMilliseconds = in.integer;
    } else if constexpr (std::is_same_v<T, Guid>) {
        if (in.type != Type::Binary || (in.subtype != 4 && in.subtype != 3) || in.binary.size() != 16)
            WrongType(key, "a GUID");
        std::copy(in.binary.begin(), in.binary.end(), value.bytes.begin());
    } else if constexpr (std::is_same_v<T, platform::Bytes>) {
        if (in.type != Type::Binary) WrongType(key, "binary");
        value = in.binary;
    } else if constexpr (IsMap<T>::value) {
        if (in.type != Type::Document) WrongType(key, "a document");
        value.clear();
        for (std::size_t i = 0; i < in.Size(); ++i) {
            typename T::value_type::second_type item{};
            FromValue(in.values[i], item, key + "." + in.keys[i]);
            value.Set(in.keys[i], std::move(item));
        }
    } else if constexpr (IsVector<T>::value) {
        if (in.type != Type::Array) WrongType(key, "an array");
        value.clear();
        for (std::size_t i = 0; i < in.Size(); ++i) {
            typename T::value_type item{};
            FromValue(in.values[i], item, key + "[" + in.keys[i] + "]");
            value.push_back(std::move(item));
        }
    } else {
        if (in.type != Type::Document) WrongType(key, "a document");
        Reader reader(in);
        value.Fields(reader);
    }
}

}  // namespace bson_detail

template <typename Record>
platform::Bytes SerializeBson(const Record& record) {
    return EncodeBsonDocument(bson_detail::ToValue(record));
}

// Throws BsonError when the bytes are no BSON document or a member does not fit its record.
template <typename Record>
Record DeserializeBson(platform::ByteView bytes) {
    Record record{};
    const auto document = DecodeBsonDocument(bytes);
    bson_detail::Reader reader(document);
    record.Fields(reader);
    return record;
}

}  // namespace Hollowgate
