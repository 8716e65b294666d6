#pragma once
#include <vector>

#include "app/check/CheckContext.h"
#include "app/check/GuideWalk.h"
#include "platform/core/Math.h"

namespace guide::check {

// The screen the texts are measured on: a phone of the interface's reference shape.
inline constexpr engine::Vector2 kMeasuredScreen{1080, 1920};

// Builds each screen the walk read as the app builds it, headless, with the interface font, and
// reports a header title or a tile caption that does not fit its box at the font size its stage
// gives it: a title wider than the room between the header's buttons, a caption with more lines
// than its box holds, or a word wider than its box, which is then broken inside the word.
void checkTextFit(CheckContext& context, const std::vector<ReadScreen>& screens);

}  // namespace guide::check
