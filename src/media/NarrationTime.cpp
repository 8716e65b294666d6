#include "media/NarrationTime.h"

#include <cmath>
#include <cstdio>

namespace media {

std::string narrationTime(float seconds) {
  // Within the hour the hours are dropped anyway, so any huge time may wrap first.
  const double whole = std::isfinite(seconds) && seconds > 0 ? std::fmod(std::trunc(static_cast<double>(seconds)), 3600.0) : 0.0;
  const int s = static_cast<int>(whole);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
  return text;
}

}  // namespace media
