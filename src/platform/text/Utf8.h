#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// Length in bytes of the UTF-8 sequence that starts at text[at]. A byte that does not start a
// well-formed sequence counts as one, so any byte string can be walked without reading past it.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);
std::size_t utf8CodePointCount(std::string_view text);

}  // namespace engine
