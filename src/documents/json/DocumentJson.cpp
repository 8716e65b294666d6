/*
 * Prints document objects by walking their field tables: writeObject emits each key, writeValue
 * casts the untyped member according to its kind, and nested records and list items go back into
 * writeObject. A scene is first matched to its kind, which supplies both the table and the pointer
 * to walk.
 */
#include "documents/json/DocumentJson.h"

#include "documents/reading/SceneKinds.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace Assets::Scripts::Entities::Json {

namespace {

using Reading::ClassDescription;
using Reading::FieldDescription;
using Reading::ValueKind;

// Documents keep the reader's names for the values JSON has no number for.
template <class Real>
void writeReal(JsonWriter& json, Real value) {
    // Non-finite values are caught here because JsonWriter::value would turn them into null, the
    // same as a missing number.
    if (std::isnan(value)) {
        json.value("NaN");
    } else if (std::isinf(value)) {
        json.value(value > 0 ? "INF" : "-INF");
    } else {
        // Real stays float for floats, so 0.1f prints as 0.1 and not as the longer digits of its
        // double value.
        json.value(value);
    }
}

// Items are untyped pointers read with itemClass, so list and itemClass must describe the same
// item type.
void writeList(JsonWriter& json, const FieldDescription& field, const void* list) {
    json.beginArray();
    const std::size_t count = field.list->size(list);
    for (std::size_t i = 0; i < count; ++i) writeObject(json, *field.itemClass, field.list->at(list, i));
    json.endArray();
}

void writeValue(JsonWriter& json, const FieldDescription& field, const void* owner) {
    const void* member = field.constMember(owner);
    // Each kind must write exactly one value, since its key is already out; a kind without a case
    // would leave the key bare.
    switch (field.kind) {
        case ValueKind::Text: json.value(*static_cast<const std::optional<std::string>*>(member)); return;
        case ValueKind::OptionalInt: {
            const auto& value = *static_cast<const std::optional<std::int32_t>*>(member);
            if (value) {
                json.value(*value);
            } else {
                json.null();
            }
            return;
        }
        case ValueKind::OptionalFloat: {
            const auto& value = *static_cast<const std::optional<float>*>(member);
            if (value) {
                writeReal(json, *value);
            } else {
                json.null();
            }
            return;
        }
        case ValueKind::Float: writeReal(json, *static_cast<const float*>(member)); return;
        case ValueKind::Double: writeReal(json, *static_cast<const double*>(member)); return;
        case ValueKind::Byte: json.value(unsigned{*static_cast<const std::uint8_t*>(member)}); return;
        case ValueKind::Record: {
            // A record held by value returns its own address here, so only an empty optional
            // prints null.
            const void* record = field.record->view(member);
            if (record) {
                writeObject(json, *field.itemClass, record);
            } else {
                json.null();
            }
            return;
        }
        case ValueKind::RepeatedList: writeList(json, field, member); return;
        case ValueKind::WrappedList: {
            // An absent list prints null, while a present list without items prints [].
            const void* list = field.wrapped->view(member);
            if (list) {
                writeList(json, field, list);
            } else {
                json.null();
            }
            return;
        }
    }
}

}  // namespace

void writeObject(JsonWriter& json, const ClassDescription& description, const void* object) {
    json.beginObject();
    for (const FieldDescription& field : description.fields) {
        json.key(field.property);
        writeValue(json, field, object);
    }
    json.endObject();
}

std::string sceneToJson(const Scene& scene) {
    const Reading::SceneKind* kind = Reading::sceneKindOf(scene);
    if (kind == nullptr) return "null";
    JsonWriter json;
    // The table casts this pointer straight to the kind class, so it must be the converted kind
    // pointer, not the address of the Scene base.
    writeObject(json, *kind->description, kind->asConstKind(scene));
    return json.str();
}

}  // namespace Assets::Scripts::Entities::Json
