#pragma once
#include <vector>

#include "app/check/CheckContext.h"
#include "app/check/GuideWalk.h"
#include "platform/core/Math.h"

namespace guide::check {

// The screen the texts are measured on: a phone of the interface's reference shape.
inline constexpr engine::Vector2 kMeasuredScreen{1080, 1920};

// Builds each screen the walk read as the app builds it, headless, with the interface font, and
// reports a header title or a tile caption that does not fit its box: a title cut even at the
// smallest size the bar shrinks it to (by the bar's own rule; a title label without that rule is
// held to the room between the header's buttons at its stage's size), a caption with more lines
// than its box holds, or a word wider than its box, which is then broken inside the word.
void checkTextFit(CheckContext& context, const std::vector<ReadScreen>& screens);

}  // namespace guide::check
