#include "hollowgate/server/Bson.h"

#include <bson/bson.h>

#include <memory>

namespace Hollowgate {
namespace {

void Append(bson_t* target, const std::string& key, const BsonValue& value);

void AppendChildren(bson_t* target, const BsonValue& value) {
    for (std::size_t i = 0; i < value.Size(); ++i) Append(target, value.keys[i], value.values[i]);
}

void Append(bson_t* target, const std::string& key, const BsonValue& value) {
    const auto* k = key.c_str();
    const int n = static_cast<int>(key.size());
    bool ok = true;
    switch (value.type) {
        case BsonValue::Type::Null: ok = bson_append_null(target, k, n); break;
        case BsonValue::Type::Bool: ok = bson_append_bool(target, k, n, value.boolean); break;
        case BsonValue::Type::Int32:
            ok = bson_append_int32(target, k, n, static_cast<std::int32_t>(value.integer));
            break;
        case BsonValue::Type::Int64: ok = bson_append_int64(target, k, n, value.integer); break;
        case BsonValue::Type::Double: ok = bson_append_double(target, k, n, value.number); break;
        case BsonValue::Type::String:
            ok = bson_append_utf8(target, k, n, value.text.data(), static_cast<int>(value.text.size()));
            break;
        case BsonValue::Type::DateTime: ok = bson_append_date_time(target, k, n, value.integer); break;
        case BsonValue::Type::Binary:
            ok = bson_append_binary(target, k, n, static_cast<bson_subtype_t>(value.subtype), value.binary.data(),
                                    static_cast<std::uint32_t>(value.binary.size()));
            break;
        case BsonValue::Type::Document: {
            bson_t child;
            ok = bson_append_document_begin(target, k, n, &child);
            if (ok) {
                AppendChildren(&child, value);
                ok = bson_append_document_end(target, &child);
            }
            break;
        }
        case BsonValue::Type::Array: {
            bson_t child;
            ok = bson_append_array_begin(target, k, n, &child);
            if (ok) {
                AppendChildren(&child, value);
                ok = bson_append_array_end(target, &child);
            }
            break;
        }
    }
    if (!ok) throw BsonError("BSON member '" + key + "' could not be written");
}

BsonValue ReadElement(const bson_iter_t& iter, int depth);

BsonValue ReadChildren(bson_iter_t& iter, BsonValue::Type type, int depth) {
    if (depth > 64) throw BsonError("BSON nested too deeply");
    BsonValue out(type);
    while (bson_iter_next(&iter)) out.Add(bson_iter_key(&iter), ReadElement(iter, depth));
    return out;
}

BsonValue ReadElement(const bson_iter_t& iter, int depth) {
    BsonValue out;
    switch (bson_iter_type(&iter)) {
        case BSON_TYPE_NULL:
        case BSON_TYPE_UNDEFINED: break;
        case BSON_TYPE_BOOL:
            out.type = BsonValue::Type::Bool;
            out.boolean = bson_iter_bool(&iter);
            break;
        case BSON_TYPE_INT32:
            out.type = BsonValue::Type::Int32;
            out.integer = bson_iter_int32(&iter);
            break;
        case BSON_TYPE_INT64:
            out.type = BsonValue::Type::Int64;
            out.integer = bson_iter_int64(&iter);
            break;
        case BSON_TYPE_DOUBLE:
            out.type = BsonValue::Type::Double;
            out.number = bson_iter_double(&iter);
            break;
        case BSON_TYPE_UTF8: {
            std::uint32_t length = 0;
            const char* text = bson_iter_utf8(&iter, &length);
            out.type = BsonValue::Type::String;
            out.text.assign(text, length);
            break;
        }
        case BSON_TYPE_DATE_TIME:
            out.type = BsonValue::Type::DateTime;
            out.integer = bson_iter_date_time(&iter);
            break;
        case BSON_TYPE_BINARY: {
            bson_subtype_t subtype{};
            std::uint32_t length = 0;
            const std::uint8_t* data = nullptr;
            bson_iter_binary(&iter, &subtype, &length, &data);
            out.type = BsonValue::Type::Binary;
            out.subtype = static_cast<std::uint8_t>(subtype);
            out.binary.assign(data, data + length);
            break;
        }
        case BSON_TYPE_DOCUMENT:
        case BSON_TYPE_ARRAY: {
            bson_iter_t child;
            if (!bson_iter_recurse(&iter, &child)) throw BsonError("BSON sub-document is damaged");
            out = ReadChildren(
                child, bson_iter_type(&iter) == BSON_TYPE_ARRAY ? BsonValue::Type::Array : BsonValue::Type::Document,
                depth + 1);
            break;
        }
        default: throw BsonError(std::string("BSON member '") + bson_iter_key(&iter) + "' has an unsupported type");
    }
    return out;
}

}  // namespace

platform::Bytes EncodeBsonDocument(const BsonValue& document) {
    bson_t doc;
    bson_init(&doc);
    try {
        AppendChildren(&doc, document);
    } catch (...) {
        bson_destroy(&doc);
        throw;
    }
    const auto* data = bson_get_data(&doc);
    platform::Bytes bytes(data, data + doc.len);
    bson_destroy(&doc);
    return bytes;
}

BsonValue DecodeBsonDocument(platform::ByteView bytes) {
    bson_t doc;
    if (bytes.empty() || !bson_init_static(&doc, bytes.data(), bytes.size())) throw BsonError("not a BSON document");
    std::size_t offset = 0;
    if (!bson_validate(&doc, BSON_VALIDATE_UTF8, &offset)) throw BsonError("BSON document is damaged");
    bson_iter_t iter;
    if (!bson_iter_init(&iter, &doc)) throw BsonError("BSON document is damaged");
    return ReadChildren(iter, BsonValue::Type::Document, 0);
}

}  // namespace Hollowgate
