#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/text/TextMeasurer.h"
#include "platform/text/TextRun.h"

namespace engine {

// A tab is white space as wide as this many spaces, wherever text is measured or drawn.
inline constexpr int kSpacesPerTab = 4;

// A piece of one run placed on a line; x from the line's start. The text is as it shows: tabs
// are spaces here.
struct LinePiece {
  std::size_t run = 0;
  std::string text;
  float x = 0;
  float width = 0;
};

struct BrokenLine {
  std::vector<LinePiece> pieces;
  float width = 0;
  float height = 0;  // the tallest style on the line
};

// Breaks styled runs into lines: at every line break ("\n", "\r\n" or a lone "\r"), and with
// wrap also before a word that would pass maxWidth. Spaces and tabs are the places a line may
// wrap; those at a wrap and at the end of a line are dropped. A word wider than maxWidth on its
// own is broken between code points. An empty line keeps the height of the style it was written
// in. Layout measures and drawing shows text through this one function.
std::vector<BrokenLine> breakLines(const std::vector<TextRun>& runs, float maxWidth, bool wrap,
                                   const TextMeasurer& measurer);

// Width of the widest line and the sum of the line heights.
Vector2 linesExtent(const std::vector<BrokenLine>& lines);

}  // namespace engine
