/*
 * Turns XML text into a new screen or settings object, or checks it without building one. The size
 * is tested first, so an oversized text costs no parsing. readScene then finds the kind for the
 * action, makes its empty scene and has readInto fill it by the kind's description, while checkXml
 * parses with a counter that follows only the nesting.
 */
#include "documents/DocumentReader.h"

#include "documents/reading/SceneKinds.h"
#include "platform/xml/XmlParser.h"

#include <cstdio>
#include <string>

namespace Assets::Scripts::Entities {

namespace {

namespace Xml = engine::xml;

// Takes a megabyte as a million bytes, so kLargestDocument prints as "16.0 MB".
std::string megabytes(std::size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
    return text;
}

// Counts open elements only, for checkXml; the reader's own builder counts the same.
class NestingCounter {
public:
    std::optional<Xml::Failure> startElement(const Xml::StartTag& tag) {
        // The root counts as depth 1, so an element at exactly kDeepestNesting still passes and
        // one level more fails.
        if (++depth_ > kDeepestNesting) return Reading::tooDeep(tag.offset());
        return std::nullopt;
    }
    std::optional<Xml::Failure> endElement(const Xml::EndTag&) {
        --depth_;
        return std::nullopt;
    }
    void restart() { depth_ = 0; }

private:
    std::size_t depth_ = 0;
};

}  // namespace

std::optional<ReadError> checkDocumentSize(std::string_view xml) {
    if (xml.size() <= kLargestDocument) return std::nullopt;
    return ReadError{"the document is " + megabytes(xml.size()) + "; documents of more than " +
                         megabytes(kLargestDocument) + " are not read",
                     0, 0};
}

ReadResult<Scene> readScene(std::string_view action, std::string_view xml) {
    if (auto error = checkDocumentSize(xml)) return std::move(*error);
    const Reading::SceneKind* kind = Reading::findSceneKind(action);
    if (kind == nullptr) return ReadError{"no screen kind for the action \"" + std::string(action) + "\"", 0, 0};
    std::unique_ptr<Scene> scene = kind->make();
    // The scene is owned here until the read succeeds, so a failure frees whatever was already
    // filled in.
    if (auto error = Reading::readInto(xml, *kind->description, kind->asKind(*scene))) return std::move(*error);
    return ReadResult<Scene>(std::move(scene));
}

ReadResult<Settings> readSettings(std::string_view xml) {
    return readDocument<Settings>(xml);
}

bool isSceneAction(std::string_view action) {
    return Reading::findSceneKind(action) != nullptr;
}

std::optional<ReadError> checkXml(std::string_view xml) {
    if (auto error = checkDocumentSize(xml)) return error;
    NestingCounter counter;
    auto error = engine::xml::parseXml(xml, counter);
    if (!error) return std::nullopt;
    return ReadError{std::move(error->message), error->line, error->column};
}

}  // namespace Assets::Scripts::Entities
