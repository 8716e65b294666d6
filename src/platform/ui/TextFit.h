#pragma once
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/text/TextMeasurer.h"
#include "platform/text/TextRun.h"

namespace engine {

// A label's text as it shows in a box it may not fit, its lines unwrapped.
struct FittedText {
  std::string text;  // the text, or its beginning and an ellipsis
  float fontSize = 0;
  bool ellipsized = false;
  Vector2 needed{0, 0};  // what the whole text takes at fontSize
};

// The largest font size from the style's down to minFontSize at which the text fits the box;
// a text too large even at minFontSize is cut after the last code point that leaves room for an
// ellipsis (never inside a tag the labels apply, nor before a combining mark; white space and a
// comma, colon or semicolon just before the ellipsis go). With richText the
// text's tags style it as a label's do. A box without area fits anything: it is not laid out yet.
FittedText fitText(std::string_view text, bool richText, const TextStyle& style, Vector2 box, float minFontSize,
                   const TextMeasurer& measurer);

}  // namespace engine
