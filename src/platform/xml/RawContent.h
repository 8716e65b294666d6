#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::xml {

struct ContentFailure {
    std::size_t offset = 0;  // within the raw content
    std::string message;
};

// The character content of an element, taken from the raw bytes between its start and end tag of a
// text the parser has accepted: line ends stay exactly as stored, the five predefined entities and
// character references are resolved, CDATA sections are copied as they are, and comments and
// processing instructions are dropped. Fails on a reference to any other entity, on a character
// reference outside Unicode's scalar values, and on markup that starts an element.
// Writes the content to `out`, replacing what it held; false, with `failure` filled, when the content
// cannot be decoded (`out` then holds part of the content).
bool decodeContent(std::string_view raw, std::string& out, ContentFailure& failure);

}  // namespace engine::xml
