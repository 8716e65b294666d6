#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// One pointer event in screen pixels (origin lower left, y up).
struct PointerEvent {
  Vector2 position{0, 0};
  Vector2 pressPosition{0, 0};  // where the pointer went down
  Vector2 delta{0, 0};          // movement since the last event of this press
};

class PointerComponent;

// What a control receives from the pointer dispatch. A component takes part by deriving from
// PointerComponent (only it can make one); the dispatch finds it on the objects under the pointer
// each time by its role, so nothing holds it across frames.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  // Told to every handler from the pressed object up to its root, before anything else.
  virtual void pressStarted(const PointerEvent&) {}

  // Down goes to the nearest object (the pressed one or an ancestor) with a handler that takes
  // presses; up goes to that same object wherever the pointer is then.
  virtual bool takesPresses() const { return false; }
  virtual void pointerDown(const PointerEvent&) {}
  virtual void pointerUp(const PointerEvent&) {}

  // A click: down and up on the same object, without a drag in between.
  virtual bool takesClicks() const { return false; }
  virtual void click() {}
  // Told to the object a press would click, while it would: true when the press goes down on
  // it or slides back onto it; false when the pointer slides off, the press becomes a drag, or
  // it ends (before the click). Also told to an object made inactive meanwhile, so that it can
  // put its look back.
  virtual void showPressed(bool) {}

  // A press that moves past the drag threshold becomes a drag of the nearest object whose
  // handler prefers a drag in the direction moved, or failing that, the nearest that can drag.
  virtual bool canDrag() const { return false; }
  virtual bool prefersDrag(Vector2 /*movement*/) const { return canDrag(); }
  virtual void beginDrag(const PointerEvent&) {}
  virtual void drag(const PointerEvent&) {}
  virtual void endDrag(const PointerEvent&) {}

  // The mouse wheel over the object goes to the nearest object, from the topmost pointer target
  // under the pointer up, whose handler takes it; amount is the "Mouse ScrollWheel" axis (up
  // positive).
  virtual bool takesWheel() const { return false; }
  virtual void wheel(float /*amount*/) {}

 private:
  friend class PointerComponent;
  PointerHandler() = default;
};

// A component that takes pointer events.
class PointerComponent : public Component, public PointerHandler {
 protected:
  PointerComponent() { addRole(ComponentRole::Pointer); }
};

// The pointer handler of a component, or none.
inline PointerHandler* pointerHandlerOf(Component& c) {
  return c.hasRole(ComponentRole::Pointer) ? static_cast<PointerComponent*>(&c) : nullptr;
}

}  // namespace engine
