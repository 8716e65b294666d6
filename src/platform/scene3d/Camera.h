#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class World;
}

namespace engine::scene3d {

// A perspective view from its object along the object's forward (+z). The first active camera
// in find order is the main camera; the 3D view is drawn through it.
class Camera : public Component {
 public:
  static constexpr const char* kTypeName = "Camera";

  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  Color backgroundColor{0, 0, 0, 1};

  static Camera* main(const World& world);

  // World to view space: the inverse of the object's placement without its scale.
  Matrix4 viewMatrix() const;
  // View to clip space for a picture of the given width over height; broken settings fall back
  // to sane ones, so a bad stage value never leaves the view empty of sense.
  Matrix4 projectionMatrix(float aspect) const;
};

}  // namespace engine::scene3d
