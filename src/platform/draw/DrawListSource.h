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
  // For a source that shows more than it puts in the list (the 3D view): whether what it
  // collected last differs from what it had when a frame was last drawn, and the call that says
  // a frame was drawn. What is in the list is compared by the draw system itself.
  virtual bool changedSinceDrawn() const { return false; }
  virtual void drawn() {}
};

}  // namespace engine
