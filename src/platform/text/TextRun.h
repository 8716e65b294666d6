#pragma once
#include <string>

#include "platform/core/Math.h"

namespace engine {

struct TextStyle {
  float size = 36;
  Color color{0, 0, 0, 1};
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A stretch of text in one style; line breaks stay in the text.
struct TextRun {
  std::string text;
  TextStyle style;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace engine
