#pragma once
#include "platform/core/Component.h"

namespace engine {

struct DrawContext;

// A component that shows something: each frame it describes itself into the draw list, so a new
// kind of visual needs nothing of the backend. Clips (what sets how the object's children draw: a
// mask's clip, a loading look) are described before the graphics of the same object, whatever
// their order there; graphics in the order they were attached.
class Visual : public Component {
 public:
  enum class Role { Clip, Graphic };
  Role role() const { return role_; }
  virtual void describeDrawing(DrawContext& context) const = 0;

 protected:
  explicit Visual(Role role) : Component(VisualTag{}), role_(role) {}

 private:
  Role role_;
};

}  // namespace engine
