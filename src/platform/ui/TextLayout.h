#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasurer.h"

namespace engine {

// A piece of one run placed on a line; x from the line's start.
struct TextPiece {
  std::size_t run = 0;
  std::string text;
  float x = 0;
  float width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;
  float height = 0;  // the tallest style on the line
};

// Breaks styled runs into lines: at every line feed, and with wrap also before a word that would
// pass maxWidth (the spaces there are dropped). A word wider than maxWidth on its own is broken
// between code points. An empty line keeps the height of the style it was written in.
std::vector<TextLine> breakLines(const std::vector<TextRun>& runs, float maxWidth, bool wrap,
                                 const TextMeasurer& measurer);

// Width of the widest line and the sum of the line heights.
Vector2 linesExtent(const std::vector<TextLine>& lines);

}  // namespace engine
