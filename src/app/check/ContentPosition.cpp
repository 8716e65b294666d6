/*
 * Maps an offset in an element's decoded text back to a line and column of the document, directly
 * where stored and decoded text agree, else by counting how often the piece occurs before it.
 */
#include "app/check/ContentPosition.h"

#include <string>

namespace guide::check {

engine::xml::TextPosition contentPosition(const Document& document, const Element& element, std::size_t offset,
                                          std::string_view piece) {
  const engine::xml::TextPosition own{element.line, element.column};
  const std::string_view text = document.text();
  if (element.contentEnd <= element.contentBegin || element.contentEnd > text.size()) return own;
  const std::string_view stored = text.substr(element.contentBegin, element.contentEnd - element.contentBegin);
  const auto decoded = document.content(&element);
  if (!decoded || offset > decoded->size()) return own;
  std::size_t storedOffset = offset;
  if (*decoded != stored) {
    // A reference or a CDATA section moves what follows it: the piece's n-th time is the same.
    if (piece.empty()) return own;
    // In decoded "a & b b" the piece "b" at offset 6 has one earlier occurrence. Stored with a
    // five-character reference for the ampersand, the text has its second "b" at 10, which is the
    // place taken.
    std::size_t times = 0;
    for (std::size_t at = decoded->find(piece); at != std::string::npos && at < offset; at = decoded->find(piece, at + 1)) {
      ++times;
    }
    storedOffset = stored.find(piece);
    for (; storedOffset != std::string_view::npos && times > 0; --times) storedOffset = stored.find(piece, storedOffset + 1);
    if (storedOffset == std::string_view::npos) return own;
  }
  return engine::xml::positionAt(text, element.contentBegin + storedOffset);
}

}  // namespace guide::check
