#include "platform/ui/PictureArrival.h"

#include <algorithm>

namespace engine {

PictureArrival::Look PictureArrival::update(std::string_view path, PictureReadiness readiness, double now,
                                            double patience, double fade) {
  if (path_ != path) {
    path_ = std::string(path);
    askedAt_ = now;
    arrivedAt_.reset();
    lookShown_ = false;
  }
  const double lookFor = now - askedAt_ - patience;
  // Once there, it stays: a texture evicted and decoded again is not waited for with the look.
  if (arrivedAt_ || readiness != PictureReadiness::Coming) {
    if (!arrivedAt_) arrivedAt_ = now;
    if (!lookShown_ || readiness == PictureReadiness::Missing) return {};
    const double t = fade > 0 ? std::clamp((now - *arrivedAt_) / fade, 0.0, 1.0) : 1.0;
    return {static_cast<float>(t), static_cast<float>(1 - t), lookFor};
  }
  // Still coming: the picture's own quad keeps asking for it, and shows nothing yet.
  if (lookFor < 0) return {};
  lookShown_ = true;
  return {0, 1, lookFor};
}

}  // namespace engine
