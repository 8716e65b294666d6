#pragma once
#include "app/App.h"
#include "app/check/GuideWalk.h"
#include "app/check/Report.h"
#include "platform/text/TextMeasurer.h"

namespace guide::check {

// Reports, on a screen the app has built, a header title or a tile caption that does not fit its
// box: a title cut even at the smallest size the bar shrinks it to (by the bar's own rule; a title
// label without that rule is held to the room between the header's buttons at its stage's size), a
// caption with more lines than its box holds, or a word wider than its box, which is then broken
// inside the word.
void checkTextFit(const ReadScreen& screen, App& app, const engine::TextMeasurer& measurer, Report& report);

}  // namespace guide::check
