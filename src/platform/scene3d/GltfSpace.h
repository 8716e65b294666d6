#pragma once
#include "platform/core/Math.h"

namespace engine::scene3d {

// glTF's space is ours with the z axis mirrored: a model's front, glTF's +z, faces our -z,
// towards a camera in front of it. Mirroring both the scene and the view leaves the picture as
// the file means it, windings included.
inline Vector3 mirrored(Vector3 v) { return {v.x, v.y, -v.z}; }

}  // namespace engine::scene3d
