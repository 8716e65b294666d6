#pragma once

#include "documents/ReadError.h"
#include "documents/reading/ClassDescription.h"
#include "platform/xml/XmlParser.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace Assets::Scripts::Entities::Reading {

// Reads a whole document into `object`, a new default object of the class that `description`
// describes, walking the elements by the description's tables. On failure the object is left
// half-filled and the caller must drop it.
// The failure for a start tag at `offset` nested deeper than the reader reads.
engine::xml::Failure tooDeep(std::size_t offset);

std::optional<ReadError> readInto(std::string_view xml, const ClassDescription& description, void* object);

}  // namespace Assets::Scripts::Entities::Reading
