#pragma once
#include <vector>

#include "app/check/CheckContext.h"
#include "app/check/GuideWalk.h"
#include "platform/core/Math.h"

namespace guide::check {

// The screen the built screens are measured on: a phone of the interface's reference shape.
inline constexpr engine::Vector2 kMeasuredScreen{1080, 1920};

// Builds each screen the walk read as the app builds it, headless, and hands it to the checks
// that look at a screen as a visitor meets it: the texts' fit (with the interface font) and the
// model viewer's framing.
void checkBuiltScreens(CheckContext& context, const std::vector<ReadScreen>& screens);

}  // namespace guide::check
