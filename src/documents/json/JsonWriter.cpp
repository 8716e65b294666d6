#include "documents/json/JsonWriter.h"

#include "documents/reading/SceneKinds.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace Assets::Scripts::Entities::Json {

namespace {

using Reading::ClassDescription;
using Reading::FieldDescription;
using Reading::ValueKind;

template <class Real>
void appendReal(std::string& out, Real value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"INF\"" : "\"-INF\"";
    } else {
        std::array<char, 64> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        out.append(buffer.data(), result.ptr);
    }
}

template <class Integer>
void appendInteger(std::string& out, Integer value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void appendList(std::string& out, const FieldDescription& field, const void* list) {
    out += '[';
    const std::size_t count = field.list->size(list);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += ", ";
        appendObject(out, *field.itemClass, field.list->at(list, i));
    }
    out += ']';
}

void appendValue(std::string& out, const FieldDescription& field, const void* owner) {
    const void* member = field.constMember(owner);
    switch (field.kind) {
        case ValueKind::Text: {
            const auto& text = *static_cast<const std::optional<std::string>*>(member);
            if (text) {
                appendString(out, *text);
            } else {
                out += "null";
            }
            return;
        }
        case ValueKind::OptionalInt: {
            const auto& value = *static_cast<const std::optional<std::int32_t>*>(member);
            if (value) {
                appendInteger(out, *value);
            } else {
                out += "null";
            }
            return;
        }
        case ValueKind::OptionalFloat: {
            const auto& value = *static_cast<const std::optional<float>*>(member);
            if (value) {
                appendReal(out, *value);
            } else {
                out += "null";
            }
            return;
        }
        case ValueKind::Float: appendReal(out, *static_cast<const float*>(member)); return;
        case ValueKind::Double: appendReal(out, *static_cast<const double*>(member)); return;
        case ValueKind::Byte: appendInteger(out, static_cast<unsigned>(*static_cast<const std::uint8_t*>(member))); return;
        case ValueKind::Record: {
            const void* record = field.record->view(member);
            if (record) {
                appendObject(out, *field.itemClass, record);
            } else {
                out += "null";
            }
            return;
        }
        case ValueKind::RepeatedList: appendList(out, field, member); return;
        case ValueKind::WrappedList: {
            const void* list = field.wrapped->view(member);
            if (list) {
                appendList(out, field, list);
            } else {
                out += "null";
            }
            return;
        }
    }
}

}  // namespace

void appendObject(std::string& out, const ClassDescription& description, const void* object) {
    out += '{';
    bool first = true;
    for (const FieldDescription& field : description.fields) {
        if (!first) out += ", ";
        first = false;
        appendString(out, field.property);
        out += ": ";
        appendValue(out, field, object);
    }
    out += '}';
}

// Escapes what JSON requires and passes every other byte through, so UTF-8 stays as read.
void appendString(std::string& out, std::string_view text) {
    constexpr char hexDigits[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += hexDigits[byte >> 4];
                    out += hexDigits[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

std::string sceneToJson(const Scene& scene) {
    const Reading::SceneKind* kind = Reading::sceneKindOf(scene);
    std::string out;
    if (kind == nullptr) {
        out = "null";
    } else {
        appendObject(out, *kind->description, kind->asConstKind(scene));
    }
    return out;
}

}  // namespace Assets::Scripts::Entities::Json
