#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Signal.h"
#include "platform/core/Weak.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiValues.h"

namespace engine {

// A scroll view: dragging moves the content object (its anchored position) inside the viewport
// (the viewport object, else the scroll view's own object). After a release the content glides
// on and slows down (inertia), and springs back inside (Elastic) or stops at the edges (Clamped).
// Motion runs in the late frame tick on the frame clock, so headless runs are exact. A vertical
// view also scrolls by the mouse wheel over it, stopping at the ends.
class ScrollRect : public Component, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "ScrollRect";

  ObjectRef content;
  ObjectRef viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;         // seconds the spring takes to bring the content back
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the speed left after one second
  // Content units per unit of the "Mouse ScrollWheel" axis: one notch of a wheel (0.1 on the
  // axis) moves 150 units, about three lines of body text.
  float scrollSensitivity = 1500;
  // Fires with normalizedPosition in every late frame tick in which the content has moved.
  Signal<Vector2> onValueChanged{this, "onValueChanged"};

  // Content units per second; the last drag's speed while dragging.
  Vector2 velocity() const { return velocity_; }
  void setVelocity(Vector2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {0, 0}; }
  bool dragging() const { return dragging_; }

  // (0, 0) shows the left and bottom ends, (1, 1) the right and top ends.
  Vector2 normalizedPosition() const;
  void setNormalizedPosition(Vector2 position);

  // While held, another component moves the content: no inertia, no springing back; drags and
  // change reports go on.
  void holdMotion(bool held) { motionHeld_ = held; }

  void lateTick() override;

  void pressStarted(const PointerEvent&) override { stopMovement(); }
  bool canDrag() const override { return (horizontal || vertical) && content.get() != nullptr; }
  bool prefersDrag(Vector2 movement) const override;
  void beginDrag(const PointerEvent& e) override;
  void drag(const PointerEvent& e) override;
  void endDrag(const PointerEvent& e) override;
  bool takesWheel() const override { return vertical && content.get() != nullptr; }
  void wheel(float amount) override;

 private:
  // The viewport and the content's rectangle, both in the space of the content's parent.
  struct Bounds {
    Rect view;
    Rect content;
  };
  std::optional<Bounds> bounds() const;
  // What must be added to the content's position (after moving it by delta) to bring it inside.
  Vector2 offsetToInside(const Bounds& b, Vector2 delta) const;
  std::optional<Vector2> pointerInContentSpace(Vector2 screenPoint) const;
  bool moves(int axis) const { return axis == 0 ? horizontal : vertical; }
  void moveContentTo(Vector2 anchoredPosition);

  Vector2 velocity_{0, 0};
  bool dragging_ = false;
  bool motionHeld_ = false;
  Vector2 dragStartPointer_{0, 0};
  Vector2 dragStartContent_{0, 0};
  std::optional<Vector2> previousPosition_;  // content position at the last late tick
};

}  // namespace engine
