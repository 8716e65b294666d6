/*
 * Decides whether a stopped narration has finished, comparing slider and clip length in whole
 * seconds.
 */
#include "media/NarrationEnd.h"

#include <cmath>

namespace media {

bool narrationEnded(bool playing, float sliderValue, float clipLength, bool playedToEnd) {
  if (playing) return false;
  return std::floor(sliderValue) == std::floor(clipLength) || playedToEnd;
}

}  // namespace media
