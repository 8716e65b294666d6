#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// Elements of the engine's data files never nest deeper than this; deeper is refused before the
// file is parsed, so no file can make building, copying or dropping its tree recurse without bound.
inline constexpr std::size_t kDeepestDataFileNesting = 128;

// The byte offset of the first start tag that lies more than `limit` elements deep, or none.
// Counts tags only (comments, CDATA sections, processing instructions and quoted attribute values
// are passed over), in one pass and without recursion; exact for well-formed XML, and text that
// is not well-formed is refused by the parser anyway.
std::optional<std::size_t> firstTagDeeperThan(std::string_view xml, std::size_t limit);

}  // namespace engine
