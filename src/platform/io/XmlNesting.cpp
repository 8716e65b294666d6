/*
 * Walks the text from one '<' to the next, and lets the characters that follow decide whether a
 * construct raises the depth, lowers it or is skipped whole.
 */
#include "platform/io/XmlNesting.h"

namespace engine {

std::optional<std::size_t> firstTagDeeperThan(std::string_view xml, std::size_t limit) {
  std::size_t depth = 0;
  std::size_t at = 0;
  // Passes over a construct that ends with `end`; false when it never ends.
  const auto skipPast = [&](std::string_view end, std::size_t from) {
    const std::size_t found = xml.find(end, from);
    if (found == std::string_view::npos) return false;
    at = found + end.size();
    return true;
  };
  while ((at = xml.find('<', at)) != std::string_view::npos) {
    const std::string_view rest = xml.substr(at);
    bool more = true;
    if (rest.starts_with("<!--")) more = skipPast("-->", at + 4);
    else if (rest.starts_with("<![CDATA[")) more = skipPast("]]>", at + 9);
    else if (rest.starts_with("<?")) more = skipPast("?>", at + 2);
    else if (rest.starts_with("<!")) more = skipPast(">", at + 2);  // a declaration, refused by the parser
    else if (rest.starts_with("</")) {
      // The test keeps a stray end tag from wrapping the unsigned depth round to a huge value.
      if (depth > 0) --depth;
      more = skipPast(">", at + 2);
    } else {
      const std::size_t start = at;
      char quote = 0;
      std::size_t i = at + 1;
      for (; i < xml.size(); ++i) {
        const char c = xml[i];
        // Inside quotes a '>' belongs to the attribute value and does not end the tag.
        if (quote != 0) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          break;
        }
      }
      if (i >= xml.size()) return std::nullopt;
      // A self-closing tag is not counted, since no end tag will take it off again. With limit 2,
      // three nested start tags of three characters each count 1, 2, 3, and the third returns
      // offset 6.
      if (xml[i - 1] != '/' && ++depth > limit) return start;
      at = i + 1;
    }
    if (!more) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace engine
