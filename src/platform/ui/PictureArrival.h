#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw/PictureAvailability.h"

namespace engine {

// How an element's picture comes in, frame by frame on the world's clock: a picture there within
// `patience` of being asked for just shows; a later one shows the loading look until it is there,
// then fades in over `fade` while the look fades out. A picture that cannot be shown ends the
// look. A new path starts again.
class PictureArrival {
 public:
  struct Look {
    float picture = 1;  // the picture's opacity
    float loading = 0;  // the loading look's
    double waited = 0;  // seconds the loading look has shown, for its turning mark
  };

  Look update(std::string_view path, PictureReadiness readiness, double now, double patience, double fade);

 private:
  std::optional<std::string> path_;
  double askedAt_ = 0;
  std::optional<double> arrivedAt_;
  bool lookShown_ = false;
};

}  // namespace engine
