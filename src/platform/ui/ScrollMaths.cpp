/*
 * Scroll motion formulas without state of their own: an easing step whose velocity the caller
 * keeps, and the resistance past an edge.
 */
#include "platform/ui/ScrollMaths.h"

#include <algorithm>
#include <cmath>

namespace engine {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  if (!(deltaTime > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) and stays stable for long frames.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  // Never overshoot: stop on the target instead.
  if ((target - current > 0) == (next > target)) {
    next = target;
    velocity = 0;
  }
  return next;
}

float rubberDelta(float overStretch, float viewSize) {
  if (!(viewSize > 0)) return 0;
  // With a view of 100, a stretch of 100 gives about 35.5.
  const float magnitude = (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize;
  return overStretch < 0 ? -magnitude : magnitude;
}

}  // namespace engine
