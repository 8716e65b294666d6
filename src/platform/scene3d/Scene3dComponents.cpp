/*
 * Describes the 3D component types to the shared ComponentRegistry, pairing field names with
 * member pointers. Repeated calls return early, so callers need not agree on who registers first.
 */
#include "platform/scene3d/Scene3dComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/scene3d/BoxCollider.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/RigidBody.h"

namespace engine::scene3d {

void registerScene3dComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = ComponentRegistry::instance();
  r.define<Camera>()
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("backgroundColor", &Camera::backgroundColor);
  r.define<Light>().field("color", &Light::color).field("intensity", &Light::intensity).field("ambient", &Light::ambient);
  r.define<BoxCollider>().field("center", &BoxCollider::center).field("size", &BoxCollider::size);
  r.define<RigidBody>().field("freezeRotation", &RigidBody::freezeRotation);
  // Defined without fields: the mesh is shared geometry set from code, as instantiateModel does,
  // and is not registered by name.
  r.define<MeshRenderer>();
}

}  // namespace engine::scene3d
