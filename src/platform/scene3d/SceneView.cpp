/*
 * Copies what one frame needs out of the world into a SceneView, camera first, then light, then
 * meshes.
 */
#include "platform/scene3d/SceneView.h"

#include "platform/core/World.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Rotation.h"

namespace engine::scene3d {

void collectSceneView(const World& world, float aspect, SceneView& out) {
  out.meshes.clear();
  const Camera* camera = Camera::main(world);
  out.hasCamera = camera != nullptr;
  // The remaining fields keep their earlier values here, so hasCamera must be tested before they
  // are read.
  if (camera == nullptr) return;
  out.view = camera->viewMatrix();
  out.projection = camera->projectionMatrix(aspect);
  out.background = camera->backgroundColor;
  const Light* light = world.findFirst<Light>();
  out.light = {};
  const DisplayObject& lightObject = light != nullptr ? light->object() : camera->object();
  // Light travels along its object's forward, so the direction toward it is the opposite: an
  // unturned object gives (0, 0, -1).
  out.light.towardLight = -glm::normalize(forwardOf(lightObject.rotation()));
  if (light != nullptr) {
    out.light.color = Vector3(light->color.r, light->color.g, light->color.b) * light->intensity;
    out.light.ambient = light->ambient;
  }
  world.visit(false, [&](DisplayObject& o) {
    if (const auto* renderer = o.tryGet<MeshRenderer>(); renderer != nullptr && renderer->mesh)
      out.meshes.push_back({o.worldMatrix(), renderer->mesh});
    return true;
  });
}

}  // namespace engine::scene3d
