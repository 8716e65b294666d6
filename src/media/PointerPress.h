#pragma once
#include "platform/io/Input.h"

namespace media {

// A press of the media bars' seek rules: the primary pointer went down in this very frame, or a
// touch is present and the first one ended in this very frame.
inline bool pressedThisFrame(const engine::InputState& in) {
  return in.pointerDown() || (in.touchCount() > 0 && in.touch(0).phase == engine::TouchPhase::Ended);
}

}  // namespace media
