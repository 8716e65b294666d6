/*
 * Tests a zoom limit and, when it is refused, logs the reason and returns the fallback. The
 * fallback is not tested, so callers must pass a usable one.
 */
#include "screens/ZoomLimits.h"

#include <charconv>
#include <cmath>

#include "platform/io/Log.h"

namespace screens {

namespace {

std::string shortest(float v) {
  char text[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float.
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}

}  // namespace

std::optional<std::string> zoomLimitRefusal(float limit) {
  // NaN and both infinities fail the first test.
  if (std::isfinite(limit) && limit > 0) return std::nullopt;
  return shortest(limit) + " is not a zoom limit: it must be a finite number above 0";
}

float usableZoomLimit(float limit, float fallback, std::string_view what) {
  const auto refusal = zoomLimitRefusal(limit);
  if (!refusal) return limit;
  engine::log(std::string(what) + ": " + *refusal + "; " + shortest(fallback) + " is used");
  return fallback;
}

}  // namespace screens
