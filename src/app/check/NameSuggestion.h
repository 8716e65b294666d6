#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "documents/reading/ClassDescription.h"

namespace guide::check {

// The known name an unknown one was most likely meant as: the same letters in another case, or
// within a small edit distance (one edit for short names, two for longer ones; a swap of two
// neighbouring letters counts as one). None when nothing is that close.
std::optional<std::string_view> suggestName(std::string_view unknown, std::span<const std::string_view> known);

// The resource path or document name an unknown one was most likely meant as, by the same rule
// on the whole path, the edits allowed by the length of its last part: "Pictures/old-brigde" is
// "Pictures/old-bridge", but "Pictures/a" is not "Pictures/abc".
std::optional<std::string_view> suggestPath(std::string_view unknown, std::span<const std::string_view> known);

// The same among the element names of a class.
std::optional<std::string_view> suggestElementName(std::string_view unknown,
                                                   const Assets::Scripts::Entities::Reading::ClassDescription& description);

}  // namespace guide::check
