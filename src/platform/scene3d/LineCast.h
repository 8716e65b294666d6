#pragma once
#include <optional>

#include "platform/core/Math.h"

namespace engine {
class World;
}

namespace engine::scene3d {

class BoxCollider;

struct LineCastHit {
  BoxCollider* collider = nullptr;  // valid for the current frame only
  float distance = 0;               // from the start point, in world units
  Vector3 point{0, 0, 0};
};

// The first box collider of the active objects that the segment from one point to the other
// enters. A box the segment starts inside does not count: a line cast from within a model
// passes out of it unhindered.
std::optional<LineCastHit> lineCast(const World& world, Vector3 from, Vector3 to);

}  // namespace engine::scene3d
