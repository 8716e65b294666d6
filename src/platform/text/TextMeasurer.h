#pragma once
#include <string_view>

#include "platform/text/TextRun.h"

namespace engine {

// Measures text for layout and line breaking. The drawing backend supplies one that asks the
// font; without it the simple one keeps layout deterministic (headless runs and tests).
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Advance width of a piece of one line (no line breaks) in the style.
  virtual float width(std::string_view utf8, const TextStyle& style) const = 0;
  // Distance between the baselines of two lines in the style.
  virtual float lineHeight(const TextStyle& style) const = 0;
};

// Every code point half the font size wide; lines 1.2 times the font size apart.
class SimpleTextMeasurer : public TextMeasurer {
 public:
  static constexpr float kAdvance = 0.5f;
  static constexpr float kLineSpacing = 1.2f;

  float width(std::string_view utf8, const TextStyle& style) const override;
  float lineHeight(const TextStyle& style) const override;
};

}  // namespace engine
