#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene3d/MeshData.h"

namespace engine {
class World;
}

namespace engine::scene3d {

// What the 3D view of one frame shows, as plain data for the drawing: taken from the world after
// the late frame ticks and handed to the backend, which only draws it.
struct SceneView {
  struct Light {
    Vector3 towardLight{0, 0, -1};  // unit vector, world space
    Vector3 color{1, 1, 1};         // colour times intensity
    float ambient = 0.25f;
    friend bool operator==(const Light&, const Light&) = default;
  };
  struct Mesh {
    Matrix4 world{1.0f};
    std::shared_ptr<const MeshData> data;  // kept alive until drawn
    friend bool operator==(const Mesh&, const Mesh&) = default;
  };

  bool hasCamera = false;  // without one nothing is drawn in 3D
  Matrix4 view{1.0f};
  Matrix4 projection{1.0f};
  Color background{0, 0, 0, 1};
  Light light;
  std::vector<Mesh> meshes;
  // Equal views draw the same picture: mesh data is compared by identity, as it does not change.
  friend bool operator==(const SceneView&, const SceneView&) = default;
};

// The view through the main camera for a picture of the given aspect (width over height): the
// first active light, or a light from the camera when there is none, and every active mesh
// renderer in find order.
void collectSceneView(const World& world, float aspect, SceneView& out);

}  // namespace engine::scene3d
