/*
 * Filters the input's touches by phase and returns pointers to those still down, so the result
 * owns none of them.
 */
#include "screens/ActiveTouches.h"

namespace screens {

std::vector<const engine::Touch*> activeTouches(const engine::InputState& input) {
  std::vector<const engine::Touch*> out;
  for (int i = 0; i < input.touchCount(); ++i) {
    const engine::Touch& t = input.touch(i);
    if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled) out.push_back(&t);
  }
  return out;
}

}  // namespace screens
