#pragma once
#include <cstddef>
#include <string_view>

#include "app/check/ElementTree.h"
#include "platform/xml/TextPosition.h"

namespace guide::check {

// Line and column of a place inside an element's text, given as an offset into the text as the
// reader decodes it, where `piece` begins. Exact where the stored text needs no decoding; else
// found by the same piece in the stored text; the element's own place when neither tells.
engine::xml::TextPosition contentPosition(const Document& document, const Element& element, std::size_t offset,
                                          std::string_view piece);

}  // namespace guide::check
