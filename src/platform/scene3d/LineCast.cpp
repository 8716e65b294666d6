/*
 * Walks the world's objects and asks each live box for its entry fraction along the segment,
 * keeping the smallest.
 */
#include "platform/scene3d/LineCast.h"

#include "platform/core/World.h"
#include "platform/scene3d/BoxCollider.h"

namespace engine::scene3d {

std::optional<LineCastHit> lineCast(const World& world, Vector3 from, Vector3 to) {
  std::optional<LineCastHit> nearest;
  // Beyond the segment's end at fraction 1, so the first entry replaces it. Equal fractions keep
  // the box visited first.
  float nearestFraction = 2;
  world.visit(false, [&](DisplayObject& o) {
    for (const auto& c : o.components()) {
      auto* box = dynamic_cast<BoxCollider*>(c.get());
      if (box == nullptr || box->destroying()) continue;
      if (auto t = box->entry(from, to); t && *t < nearestFraction) {
        nearestFraction = *t;
        nearest = LineCastHit{box, *t * glm::distance(from, to), from + (to - from) * *t};
      }
    }
    return true;
  });
  return nearest;
}

}  // namespace engine::scene3d
