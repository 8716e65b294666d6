#pragma once
#include <optional>

#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace engine {

class World;

// Routes the primary pointer (touch or mouse, as the world's input reports it) to controls:
// - down goes to the topmost pointer target; the nearest object from there up that takes
//   presses receives pointerDown, and later pointerUp, wherever the pointer is then;
// - a press that moves past the drag threshold becomes a drag of the nearest object that
//   prefers a drag in that direction (else the nearest that can drag), and is then no click;
// - up ends the drag wherever the pointer is; without a drag, a click goes to the nearest
//   clickable object above the pressed one if it is also the nearest above the released one;
// - that clickable object is told to show itself pressed while the pointer is over it and the
//   press has not become a drag;
// - the mouse wheel goes to the nearest object from the topmost pointer target up that takes it.
// Objects are held by weak reference between frames, so a control destroyed mid-press is skipped.
class PointerDispatcher {
 public:
  // In reference units: scaled by the canvas of the pressed object to screen pixels.
  float dragThreshold = 10;

  void update(World& world);

  bool pressing() const { return press_.has_value(); }
  bool dragging() const { return press_ && press_->dragging; }
  DisplayObject* pressedObject() const { return press_ ? press_->hit.get() : nullptr; }

 private:
  struct Press {
    ObjectRef hit;
    ObjectRef receiver;
    ObjectRef clickTarget;
    ObjectRef dragTarget;
    Vector2 pressPosition{0, 0};
    Vector2 lastPosition{0, 0};
    Vector2 hoverPosition{0, 0};  // where the pointer was when the pressed look was last settled
    float threshold = 0;
    bool dragging = false;
    bool showingPressed = false;
  };

  void begin(World& world, Vector2 p);
  void move(World& world, Vector2 p);
  bool startDrag(Press& s, Vector2 p);
  void followPointer(World& world, Press& s, Vector2 p);
  void end(World& world, Vector2 p);
  static void showPressed(Press& s, bool pressed);
  static void wheel(World& world, Vector2 p, float amount);

  std::optional<Press> press_;
};

}  // namespace engine
