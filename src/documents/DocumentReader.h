#pragma once

// The document reader: XML text to a new document object, or a failure of the whole read.
//
// The root element must bear the class's root name in no namespace. Children are matched by their
// exact name against the class's elements (so "image" means what the parent's class says it means);
// unknown or misspelt elements are skipped with everything inside them. Texts are kept exactly as
// stored, line ends included; numbers follow XML Schema's lexical forms, and an optional number
// marked xsi:nil="true" has no value. Of a once-only element given twice, the last one counts.
// Comments, processing instructions, stray text inside records and attributes other than the nil
// marker are ignored. The reader keeps no state between calls.

#include "documents/ReadError.h"
#include "documents/ReadResult.h"
#include "documents/entities/Scene.h"
#include "documents/entities/Settings.h"
#include "documents/reading/Descriptions.h"
#include "documents/reading/DocumentBuilder.h"
#include "platform/xml/XmlTree.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace Assets::Scripts::Entities {

// No document is read that is larger than this: far beyond any screen's words, it keeps what one
// document can cost in memory and in layout bounded.
inline constexpr std::size_t kLargestDocument = 16'000'000;
// Nor one whose elements nest deeper than the element tree holds; the documents' own records
// nest six deep.
inline constexpr std::size_t kDeepestNesting = engine::xml::kDeepestElement;

// The failure for a text larger than kLargestDocument, or none; line and column 0. Every reading
// entry makes this check before it parses anything (the nesting is checked while parsing).
std::optional<ReadError> checkDocumentSize(std::string_view xml);

// Any document class that has an element of its own (all but the colour record).
template <class T>
    requires Reading::Described<T> && (!Reading::Describe<T>::value.element.empty())
ReadResult<T> readDocument(std::string_view xml) {
    if (auto error = checkDocumentSize(xml)) return ReadResult<T>(std::move(*error));
    auto object = std::make_unique<T>();
    if (auto error = Reading::readInto(xml, Reading::Describe<T>::value, object.get())) {
        return ReadResult<T>(std::move(*error));
    }
    return ReadResult<T>(std::move(object));
}

// Reads a screen document as the class of the action that opens it: "main", "list", "info",
// "infoFinal", "infoAlt", "gallery" or "model". Another action fails with line and column 0.
ReadResult<Scene> readScene(std::string_view action, std::string_view xml);

ReadResult<Settings> readSettings(std::string_view xml);

// Whether the action names one of the seven screen kinds.
bool isSceneAction(std::string_view action);

// Only the checks the reader makes of any text: its size and nesting, well-formed XML in UTF-8,
// namespaces in order, and the rules for references (any scalar value by character reference, no
// entity but the predefined five). Builds nothing.
std::optional<ReadError> checkXml(std::string_view xml);

}  // namespace Assets::Scripts::Entities
