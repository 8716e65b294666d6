#include "documents/reading/DocumentBuilder.h"

#include "documents/DocumentReader.h"

#include "documents/reading/Lexical.h"
#include "platform/xml/RawContent.h"
#include "platform/xml/XmlParser.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace Assets::Scripts::Entities::Reading {

namespace {

namespace Xml = engine::xml;

// "{namespace}local" for a namespaced name, the name itself otherwise.
std::string displayName(std::string_view name) {
    const std::size_t separator = name.rfind(Xml::namespaceSeparator);
    if (separator == std::string_view::npos) return std::string(name);
    return "{" + std::string(name.substr(0, separator)) + "}" + std::string(name.substr(separator + 1));
}

std::string excerpt(std::string_view text) {
    constexpr std::size_t longest = 40;
    if (text.size() <= longest) return std::string(text);
    return std::string(text.substr(0, longest)) + "...";
}

bool isOptionalNumber(ValueKind kind) {
    return kind == ValueKind::OptionalInt || kind == ValueKind::OptionalFloat;
}

bool hasNilMarker(const char* const* attributes) {
    for (const char* const* attribute = attributes; *attribute != nullptr; attribute += 2) {
        if (isNilMarker(attribute[0], attribute[1])) return true;
    }
    return false;
}

const char* schemaTypeName(ValueKind kind) {
    switch (kind) {
        case ValueKind::OptionalInt: return "an int";
        case ValueKind::OptionalFloat:
        case ValueKind::Float: return "a float";
        case ValueKind::Double: return "a double";
        case ValueKind::Byte: return "an unsignedByte (0 to 255)";
        default: return "a value";
    }
}

// Stores a number; false when the content does not convert.
bool storeNumber(const FieldDescription& field, void* owner, std::string_view content) {
    void* member = field.member(owner);
    switch (field.kind) {
        case ValueKind::OptionalInt: {
            const auto value = parseInt(content);
            if (value) *static_cast<std::optional<std::int32_t>*>(member) = *value;
            return value.has_value();
        }
        case ValueKind::OptionalFloat: {
            const auto value = parseFloat(content);
            if (value) *static_cast<std::optional<float>*>(member) = *value;
            return value.has_value();
        }
        case ValueKind::Float: {
            const auto value = parseFloat(content);
            if (value) *static_cast<float*>(member) = *value;
            return value.has_value();
        }
        case ValueKind::Double: {
            const auto value = parseDouble(content);
            if (value) *static_cast<double*>(member) = *value;
            return value.has_value();
        }
        case ValueKind::Byte: {
            const auto value = parseUnsignedByte(content);
            if (value) *static_cast<std::uint8_t*>(member) = *value;
            return value.has_value();
        }
        default: return false;
    }
}

void clearOptionalNumber(const FieldDescription& field, void* owner) {
    void* member = field.member(owner);
    if (field.kind == ValueKind::OptionalInt) {
        static_cast<std::optional<std::int32_t>*>(member)->reset();
    } else {
        static_cast<std::optional<float>*>(member)->reset();
    }
}

// Builds the object tree while the parser walks the elements. Of a once-only element given twice,
// the last one counts: each occurrence replaces what the one before it left.
class DocumentBuilder final : public Xml::ContentHandler {
public:
    DocumentBuilder(std::string_view text, const ClassDescription& root, void* object)
        : text_(text), root_(root), rootObject_(object) {
        frames_.reserve(16);
    }

    std::optional<Xml::Failure> startElement(const Xml::StartTag& tag) override {
        if (frames_.size() + skipDepth_ >= kDeepestNesting) return tooDeep(tag.offset);
        if (skipDepth_ > 0) {
            ++skipDepth_;
            return std::nullopt;
        }
        if (frames_.empty()) return startRoot(tag);
        Frame& top = frames_.back();
        switch (top.kind) {
            case FrameKind::Value:
                return Xml::Failure{"\"" + std::string(top.field->element) + "\" holds text only, not the element \"" +
                                        displayName(tag.name) + "\"",
                                    tag.offset};
            case FrameKind::Wrapper:
                if (Xml::nameEquals(tag.name, top.field->itemElement)) {
                    pushRecord(*top.field->itemClass, top.field->list->append(top.object));
                } else {
                    ++skipDepth_;
                }
                return std::nullopt;
            case FrameKind::Record: startChild(top, tag); return std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<Xml::Failure> endElement(std::size_t contentEnd) override {
        if (skipDepth_ > 0) {
            --skipDepth_;
            return std::nullopt;
        }
        if (frames_.empty()) return std::nullopt;
        const Frame frame = frames_.back();
        frames_.pop_back();
        if (frame.kind != FrameKind::Value) return std::nullopt;
        return storeValue(frame, contentEnd);
    }

private:
    enum class FrameKind : std::uint8_t { Record, Wrapper, Value };

    // An open element: a record being filled, a wrapped list taking items, or a text or number
    // element whose content is taken when it closes. Offsets fit 32 bits: longer texts are refused.
    struct Frame {
        void* object = nullptr;                         // the record, the list, or the value's owner
        const ClassDescription* description = nullptr;  // Record
        const FieldDescription* field = nullptr;        // Wrapper and Value
        std::uint32_t offset = 0;                       // Value: of the start tag
        std::uint32_t contentBegin = 0;                 // Value
        FrameKind kind = FrameKind::Record;
        bool nil = false;                               // Value
    };

    void pushRecord(const ClassDescription& description, void* object) {
        frames_.push_back(Frame{object, &description, nullptr, 0, 0, FrameKind::Record, false});
    }

    std::optional<Xml::Failure> startRoot(const Xml::StartTag& tag) {
        if (!Xml::nameEquals(tag.name, root_.element)) {
            return Xml::Failure{"root element is \"" + displayName(tag.name) + "\", expected \"" +
                                    std::string(root_.element) + "\"",
                                tag.offset};
        }
        pushRecord(root_, rootObject_);
        return std::nullopt;
    }

    void startChild(const Frame& parent, const Xml::StartTag& tag) {
        const FieldDescription* field = nullptr;
        for (const FieldDescription& candidate : parent.description->fields) {
            if (Xml::nameEquals(tag.name, candidate.element)) {
                field = &candidate;
                break;
            }
        }
        if (field == nullptr) {
            ++skipDepth_;
            return;
        }
        void* owner = parent.object;
        switch (field->kind) {
            case ValueKind::Record: pushRecord(*field->itemClass, field->record->fresh(field->member(owner))); return;
            case ValueKind::RepeatedList: pushRecord(*field->itemClass, field->list->append(field->member(owner))); return;
            case ValueKind::WrappedList:
                frames_.push_back(Frame{field->wrapped->fresh(field->member(owner)), nullptr, field, 0, 0,
                                        FrameKind::Wrapper, false});
                return;
            default:
                frames_.push_back(Frame{owner, nullptr, field, static_cast<std::uint32_t>(tag.offset),
                                        static_cast<std::uint32_t>(tag.contentBegin), FrameKind::Value,
                                        isOptionalNumber(field->kind) && hasNilMarker(tag.attributes)});
                return;
        }
    }

    std::optional<Xml::Failure> storeValue(const Frame& frame, std::size_t contentEnd) {
        const FieldDescription& field = *frame.field;
        if (frame.nil) {
            clearOptionalNumber(field, frame.object);
            return std::nullopt;
        }
        const std::string_view raw =
            contentEnd > frame.contentBegin ? text_.substr(frame.contentBegin, contentEnd - frame.contentBegin)
                                            : std::string_view();
        Xml::ContentFailure failure;
        if (field.kind == ValueKind::Text) {
            // Decoded straight into the property; on failure the whole object is dropped anyway.
            std::string& text = static_cast<std::optional<std::string>*>(field.member(frame.object))->emplace();
            if (!Xml::decodeContent(raw, text, failure)) {
                return Xml::Failure{std::move(failure.message), frame.contentBegin + failure.offset};
            }
            return std::nullopt;
        }
        if (!Xml::decodeContent(raw, number_, failure)) {
            return Xml::Failure{std::move(failure.message), frame.contentBegin + failure.offset};
        }
        if (!storeNumber(field, frame.object, number_)) {
            return Xml::Failure{"\"" + std::string(field.element) + "\" holds \"" + excerpt(number_) +
                                    "\", which is not " + schemaTypeName(field.kind),
                                frame.offset};
        }
        return std::nullopt;
    }

    std::string_view text_;
    const ClassDescription& root_;
    void* rootObject_;
    std::vector<Frame> frames_;
    std::size_t skipDepth_ = 0;
    std::string number_;  // content of the number element being converted, reused
};

}  // namespace

Xml::Failure tooDeep(std::size_t offset) {
    return Xml::Failure{"elements nest deeper than " + std::to_string(kDeepestNesting) + " levels", offset};
}

std::optional<ReadError> readInto(std::string_view xml, const ClassDescription& description, void* object) {
    DocumentBuilder builder(xml, description, object);
    auto error = Xml::parseXml(xml, builder);
    if (!error) return std::nullopt;
    return ReadError{std::move(error->message), error->line, error->column};
}

}  // namespace Assets::Scripts::Entities::Reading
