#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine::scene3d {

// A directional light shining along its object's forward (+z). The ambient share lights every
// face a little, so none is black.
class Light : public Component {
 public:
  static constexpr const char* kTypeName = "Light";

  Color color{1, 1, 1, 1};
  float intensity = 1;
  float ambient = 0.25f;
};

}  // namespace engine::scene3d
