#pragma once

#include "documents/ReadError.h"
#include "documents/reading/ClassDescription.h"

#include <optional>
#include <string_view>

namespace Assets::Scripts::Entities::Reading {

// Reads a whole document into `object`, a new default object of the class that `description`
// describes, walking the elements by the description's tables. On failure the object is left
// half-filled and the caller must drop it.
std::optional<ReadError> readInto(std::string_view xml, const ClassDescription& description, void* object);

}  // namespace Assets::Scripts::Entities::Reading
