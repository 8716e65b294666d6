#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace engine::backend {

enum class FontStyle : std::uint8_t { Regular, Bold, Italic, BoldItalic };
inline constexpr int kFontStyleCount = 4;

constexpr FontStyle fontStyleOf(bool bold, bool italic) {
  return bold ? (italic ? FontStyle::BoldItalic : FontStyle::Bold) : (italic ? FontStyle::Italic : FontStyle::Regular);
}

// A piece of text in one style. Sizes are the em size in layout units.
struct StyledRun {
  std::string text;  // UTF-8; an invalid sequence shows as the replacement character
  float size = 14;
  bool bold = false;
  bool italic = false;
  Color color{0, 0, 0, 1};
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// The box a text is laid out in. Without wrapping (or with no width) lines break only at "\n".
struct TextBox {
  Vector2 size{0, 0};
  bool wrap = true;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  float lineSpacing = 1;  // multiplies the font's line height
};

}  // namespace engine::backend
