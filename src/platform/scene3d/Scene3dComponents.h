#pragma once

namespace engine::scene3d {

// Registers the 3D component types that stage files may name (once per process).
void registerScene3dComponents();

}  // namespace engine::scene3d
