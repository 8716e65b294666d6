#pragma once

namespace engine {

// What an object asks of a layout along one axis: at least min, ideally preferred, and a share
// of what is left over in proportion to flexible.
struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

}  // namespace engine
