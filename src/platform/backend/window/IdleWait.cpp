/*
 * Keeps the wait before the next frame between 0 and kLongestIdle; an infinite or NaN difference
 * gives 0.
 */
#include "platform/backend/window/IdleWait.h"

#include <algorithm>
#include <cmath>

namespace engine::backend {

double idleWait(std::optional<double> due, double now, bool inputSettled) {
  if (!inputSettled) return 0;
  if (!due) return kLongestIdle;
  const double left = *due - now;
  return std::isfinite(left) ? std::clamp(left, 0.0, kLongestIdle) : 0.0;
}

}  // namespace engine::backend
