#pragma once
#include <string_view>

namespace engine {

enum class PictureReadiness {
  Here,     // something of it can be drawn, at least a smaller copy
  Coming,   // not asked for yet, or still being decoded
  Missing,  // it cannot be shown
};

// What the drawing backend has of the pictures it was asked to draw, so that a visual can show
// something else until its picture is there. Answers as of the last frame drawn.
class PictureAvailability {
 public:
  virtual ~PictureAvailability() = default;
  virtual PictureReadiness readiness(std::string_view path) const = 0;
};

}  // namespace engine
