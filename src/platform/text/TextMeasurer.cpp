/*
 * Estimates text size from the font size and the code point count alone: three code points at size
 * 36 measure 54.
 */
#include "platform/text/TextMeasurer.h"

#include "platform/text/Utf8.h"

namespace engine {

float SimpleTextMeasurer::width(std::string_view utf8, const TextStyle& style) const {
  return static_cast<float>(utf8CodePointCount(utf8)) * style.size * kAdvance;
}

float SimpleTextMeasurer::lineHeight(const TextStyle& style) const { return style.size * kLineSpacing; }

}  // namespace engine
