#pragma once
#include "platform/draw/DrawList.h"

namespace engine {

class World;

// Describes part of what the world shows as draw commands, such as the interface. A backend's
// draw system asks its sources in turn every frame.
class DrawListSource {
 public:
  virtual ~DrawListSource() = default;
  virtual void collect(const World& world, DrawList& list) = 0;
};

}  // namespace engine
