#include "documents/reading/DocumentBuilder.h"

#include "documents/DocumentReader.h"

#include "documents/reading/Lexical.h"
#include "platform/xml/XmlParser.h"

#include <array>
#include <string>
#include <utility>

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

Xml::Failure textOnlyFailure(const FieldDescription& field, const char* name, std::size_t offset) {
    return Xml::Failure{"\"" + std::string(field.element) + "\" holds text only, not the element \"" + displayName(name) +
                            "\"",
                        offset};
}

Xml::Failure rootFailure(const ClassDescription& root, const char* name, std::size_t offset) {
    return Xml::Failure{"root element is \"" + displayName(name) + "\", expected \"" + std::string(root.element) + "\"",
                        offset};
}

// Whether a parser-given name whose first character equals that of `expected` (which is not
// empty) equals it all through. No byte past the name's end is read: a shorter name ends in a NUL
// that no expected name holds, which stops the walk.
bool restEquals(const char* name, std::string_view expected) {
    const std::size_t size = expected.size();
    for (std::size_t i = 1; i < size; ++i) {
        if (name[i] != expected[i]) return false;
    }
    return name[size] == '\0';
}

// The field of the class that the element names, if any. Fields seldom share a first letter, so
// that is tested before the rest of the name.
const FieldDescription* fieldNamed(const ClassDescription& description, const char* name) {
    const char first = name[0];
    for (const FieldDescription& candidate : description.fields) {
        if (candidate.element.starts_with(first) && restEquals(name, candidate.element)) return &candidate;
    }
    return nullptr;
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

Xml::Failure numberFailure(const FieldDescription& field, std::string_view content, std::size_t offset) {
    return Xml::Failure{"\"" + std::string(field.element) + "\" holds \"" + excerpt(content) + "\", which is not " +
                            schemaTypeName(field.kind),
                        offset};
}

// Builds the object tree while the parser walks the elements. Of a once-only element given twice,
// the last one counts: each occurrence replaces what the one before it left.
class DocumentBuilder {
public:
    DocumentBuilder(const ClassDescription& root, void* object) : root_(root), rootObject_(object) {}

    std::optional<Xml::Failure> startElement(const Xml::StartTag& tag) {
        if (openFrames_ + skipDepth_ >= kDeepestNesting) return tooDeep(tag.offset());
        if (skipDepth_ > 0) {
            ++skipDepth_;
            return std::nullopt;
        }
        if (value_.field != nullptr) return textOnlyFailure(*value_.field, tag.name, tag.offset());
        if (openFrames_ == 0) return startRoot(tag);
        const Frame& top = frames_[openFrames_ - 1];
        if (top.wrapper != nullptr) {
            if (Xml::nameEquals(tag.name, top.wrapper->itemElement)) {
                pushRecord(*top.wrapper->itemClass, top.wrapper->list->append(top.object));
            } else {
                ++skipDepth_;
            }
            return std::nullopt;
        }
        startChild(top, tag);
        return std::nullopt;
    }

    std::optional<Xml::Failure> endElement(const Xml::EndTag&) {
        if (skipDepth_ > 0) {
            --skipDepth_;
            return std::nullopt;
        }
        if (const FieldDescription* field = value_.field) {
            value_.field = nullptr;
            if (field->kind == ValueKind::Text) return std::nullopt;  // already in its property
            return storeNumber(*field);
        }
        if (openFrames_ > 0) --openFrames_;
        return std::nullopt;
    }

    // A piece of the open value's content.
    void text(std::string_view piece) { content_->append(piece); }

    void restart() {
        for (const FieldDescription& field : root_.fields) field.reset(rootObject_);
        openFrames_ = 0;
        value_ = OpenValue{};
        skipDepth_ = 0;
    }

private:
    // An open record being filled, or a wrapped list taking items.
    struct Frame {
        void* object = nullptr;                         // the record or the list
        const ClassDescription* description = nullptr;  // a record's
        const FieldDescription* wrapper = nullptr;      // a wrapped list's
    };

    // The text or number element being read: its content comes in pieces until it closes. It
    // holds no element, so at most one is open, and it needs no frame.
    struct OpenValue {
        void* owner = nullptr;
        const FieldDescription* field = nullptr;  // none when no value is open
        std::size_t offset = 0;                   // of the start tag; numbers only
        bool nil = false;                         // numbers only
    };

    void pushRecord(const ClassDescription& description, void* object) {
        frames_[openFrames_++] = Frame{object, &description, nullptr};
    }

    std::optional<Xml::Failure> startRoot(const Xml::StartTag& tag) {
        if (!Xml::nameEquals(tag.name, root_.element)) return rootFailure(root_, tag.name, tag.offset());
        pushRecord(root_, rootObject_);
        return std::nullopt;
    }

    void startChild(const Frame& parent, const Xml::StartTag& tag) {
        const FieldDescription* field = fieldNamed(*parent.description, tag.name);
        if (field == nullptr) {
            ++skipDepth_;
            return;
        }
        void* owner = parent.object;
        switch (field->kind) {
            case ValueKind::Record:
            case ValueKind::RepeatedList: pushRecord(*field->itemClass, field->enter(owner)); return;
            case ValueKind::WrappedList: frames_[openFrames_++] = Frame{field->enter(owner), nullptr, field}; return;
            case ValueKind::Text:
                // Read straight into its property; on failure the whole object is dropped anyway.
                content_ = static_cast<std::string*>(field->enter(owner));
                value_.owner = owner;
                value_.field = field;
                tag.reportText();
                return;
            default: openNumber(owner, *field, tag); return;
        }
    }

    void openNumber(void* owner, const FieldDescription& field, const Xml::StartTag& tag) {
        number_.clear();
        content_ = &number_;
        value_ = OpenValue{owner, &field, tag.offset(), isOptionalNumber(field.kind) && hasNilMarker(tag.attributes)};
        tag.reportText();
    }

    // Kept out of the element handlers: few elements are numbers.
    [[gnu::noinline]] std::optional<Xml::Failure> storeNumber(const FieldDescription& field) {
        if (value_.nil) {
            field.reset(value_.owner);
            return std::nullopt;
        }
        if (!field.store(value_.owner, number_)) return numberFailure(field, number_, value_.offset);
        return std::nullopt;
    }

    const ClassDescription& root_;
    void* rootObject_;
    // The open records and wrapped lists; the nesting limit bounds them.
    std::array<Frame, kDeepestNesting> frames_;
    std::size_t openFrames_ = 0;
    OpenValue value_;
    std::string* content_ = &number_;  // where the open value's pieces go
    std::size_t skipDepth_ = 0;
    std::string number_;  // content of the number element being converted, reused
};

}  // namespace

Xml::Failure tooDeep(std::size_t offset) {
    return Xml::Failure{"elements nest deeper than " + std::to_string(kDeepestNesting) + " levels", offset};
}

std::optional<ReadError> readInto(std::string_view xml, const ClassDescription& description, void* object) {
    DocumentBuilder builder(description, object);
    auto error = Xml::parseXml(xml, builder);
    if (!error) return std::nullopt;
    return ReadError{std::move(error->message), error->line, error->column};
}

}  // namespace Assets::Scripts::Entities::Reading
