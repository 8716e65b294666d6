/*
 * Finds a line and column by scanning from the start of the text, so the cost grows with the
 * offset.
 */
#include "platform/xml/TextPosition.h"

#include <algorithm>
#include <climits>

namespace engine::xml {

namespace {
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}
int saturatingIncrement(int value) {
    return value == INT_MAX ? value : value + 1;
}
}  // namespace

TextPosition positionAt(std::string_view text, std::size_t offset) {
    TextPosition position;
    // An offset past the end gives the position of the end.
    const std::size_t end = std::min(offset, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            // Looks no further than `end`: an offset between CR and LF already counts as the next
            // line.
            if (c == '\r' && i + 1 < end && text[i + 1] == '\n') {
                ++i;
            }
            position.line = saturatingIncrement(position.line);
            position.column = 1;
        } else if (!isContinuationByte(c)) {
            position.column = saturatingIncrement(position.column);
        }
    }
    return position;
}

}  // namespace engine::xml
