#pragma once

#include <cstddef>
#include <string_view>

namespace engine::xml {

struct TextPosition {
    int line = 1;
    int column = 1;
};

// Line and column of a byte offset, counted like the parser's own error positions: characters, not
// bytes (a UTF-8 sequence is one column, a byte order mark too); LF, CR LF and a lone CR end a line.
TextPosition positionAt(std::string_view text, std::size_t offset);

}  // namespace engine::xml
