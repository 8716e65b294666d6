/*
 * Cuts a clamped span into days, hours, minutes and seconds, and prints the sign separately.
 */
#include "platform/core/DurationText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace engine {

std::string durationText(double seconds) {
  constexpr double kLongest = 1e9 * 86400;
  if (!std::isfinite(seconds)) seconds = 0;
  // Clamped before the integer cast, which is undefined out of range.
  const double whole = std::trunc(std::fabs(seconds) > kLongest ? std::copysign(kLongest, seconds) : seconds);
  const auto total = static_cast<std::int64_t>(std::fabs(whole));
  const std::int64_t days = total / 86400;
  // For 93784 seconds: 1 day, 26 % 24 = 2, 1563 % 60 = 3 and 4, giving "1.02:03:04".
  const int hours = static_cast<int>(total / 3600 % 24), minutes = static_cast<int>(total / 60 % 60),
            secs = static_cast<int>(total % 60);
  char text[48];
  if (days > 0)
    std::snprintf(text, sizeof text, "%s%lld.%02d:%02d:%02d", whole < 0 ? "-" : "", static_cast<long long>(days), hours,
                  minutes, secs);
  else
    std::snprintf(text, sizeof text, "%s%02d:%02d:%02d", whole < 0 ? "-" : "", hours, minutes, secs);
  return text;
}

}  // namespace engine
