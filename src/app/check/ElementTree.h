#pragma once
#include "documents/reading/Lexical.h"
#include "platform/xml/XmlTree.h"

namespace guide::check {

// Documents are checked on the XML layer's own tree, so that every finding points where the
// reader does and every text is the one the reader takes.
using engine::xml::Document;
using engine::xml::Element;

// Marked as an optional number without a value (xsi:nil="true").
inline bool isNil(const Element& element) {
  for (const auto& [name, value] : element.attributes) {
    if (Assets::Scripts::Entities::Reading::isNilMarker(name, value)) return true;
  }
  return false;
}

}  // namespace guide::check
