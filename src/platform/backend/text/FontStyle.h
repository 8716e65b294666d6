#pragma once
#include <cstdint>

namespace engine::backend {

// The four faces of the interface font.
enum class FontStyle : std::uint8_t { Regular, Bold, Italic, BoldItalic };
inline constexpr int kFontStyleCount = 4;

constexpr FontStyle fontStyleOf(bool bold, bool italic) {
  return bold ? (italic ? FontStyle::BoldItalic : FontStyle::Bold) : (italic ? FontStyle::Italic : FontStyle::Regular);
}

}  // namespace engine::backend
