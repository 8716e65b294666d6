#pragma once
#include "app/check/GuideWalk.h"
#include "app/check/Report.h"
#include "platform/core/World.h"

namespace guide::check {

// On a model screen the app has built: reports at the document's model element a model framed
// badly by the camera of the model stage, as the stage sets it (field of view, the distances the
// camera opens at and may zoom between): so small that even at the nearest it fills less than a
// quarter of the view, so large that even at the farthest it does not fit, or lying outside the
// view as the screen opens. The advice gives the scale that would have it fill about half the view.
void checkModelFraming(const ReadScreen& screen, const engine::World& world, Report& report);

}  // namespace guide::check
