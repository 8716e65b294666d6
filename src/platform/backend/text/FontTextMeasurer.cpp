/*
 * Passes the engine's measuring calls on to the font library; line height depends on the size
 * alone, not on bold or italic.
 */
#include "platform/backend/text/FontTextMeasurer.h"

namespace engine::backend {

float FontTextMeasurer::width(std::string_view utf8, const TextStyle& style) const {
  return fonts_.width(utf8, style.size, style.bold, style.italic);
}

float FontTextMeasurer::lineHeight(const TextStyle& style) const { return fonts_.lineHeight(style.size); }

}  // namespace engine::backend
