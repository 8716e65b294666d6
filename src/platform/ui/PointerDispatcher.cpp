/*
 * Turns the world's input state into handler calls, one press at a time. The press lives in press_
 * from begin to end: begin works out who receives it, move either feeds a drag or keeps the
 * pressed look in step with the pointer, and end settles the click or the drag. Targets are found
 * by walking up the parents from the hit object, and calls go through contain. Since a handler may
 * destroy or deactivate objects, references are resolved again between steps and liveness is
 * checked before each delivery.
 */
#include "platform/ui/PointerDispatcher.h"

#include <cmath>
#include <functional>

#include "platform/core/Containment.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/PointerHandler.h"

namespace engine {
namespace {

bool live(const DisplayObject* o) { return o != nullptr && !o->destroying() && o->activeInHierarchy(); }

// The object itself or its nearest ancestor with a handler that passes the test.
DisplayObject* nearest(DisplayObject* from, const std::function<bool(const PointerHandler&)>& test) {
  for (DisplayObject* o = from; o != nullptr; o = o->parent())
    for (const PointerHandler* h : pointerHandlersOf(*o))
      if (test(*h)) return o;
  return nullptr;
}

// Calls every handler on the object that passes the test; each call is a callback edge.
void deliver(DisplayObject* o, const std::function<bool(const PointerHandler&)>& test,
             const std::function<void(PointerHandler&)>& call) {
  // Takes null as well, so callers can pass the result of nearest or of an expired reference
  // straight in.
  if (!live(o)) return;
  for (const auto& c : o->components()) {
    if (c->destroying()) continue;
    auto* h = dynamic_cast<PointerHandler*>(c.get());
    if (h != nullptr && test(*h)) contain(c.get(), "pointer", [&] { call(*h); });
  }
}

bool takesPresses(const PointerHandler& h) { return h.takesPresses(); }
bool takesClicks(const PointerHandler& h) { return h.takesClicks(); }
bool takesWheel(const PointerHandler& h) { return h.takesWheel(); }
bool canDrag(const PointerHandler& h) { return h.canDrag(); }
bool any(const PointerHandler&) { return true; }

// Scale of the root canvas, used to turn dragThreshold into screen pixels: 10 units at scale 2
// give 20 pixels. Without a canvas, or with a zero or non-finite scale, it is 1, so the threshold
// stays usable.
float canvasScale(DisplayObject& o) {
  DisplayObject& root = o.root();
  if (root.tryGet<Canvas>() == nullptr) return 1.0f;
  const float s = std::fabs(root.localScale().x);
  return std::isfinite(s) && s > 0 ? s : 1.0f;
}

}  // namespace

void PointerDispatcher::update(World& world) {
  const InputState& in = world.input();
  const Vector2 p = in.pointerPosition();
  // Down is handled before up, so a tap that starts and finishes within one frame still runs begin
  // and then end, and can click.
  if (in.pointerDown()) begin(world, p);
  else if (in.pointerHeld()) move(world, p);
  if (in.pointerUp()) end(world, p);
  if (const float amount = in.axis("Mouse ScrollWheel"); amount != 0) wheel(world, p, amount);
}

void PointerDispatcher::wheel(World& world, Vector2 p, float amount) {
  DisplayObject* target = nearest(pointerTargetAt(world, p), takesWheel);
  deliver(target, takesWheel, [amount](PointerHandler& h) { h.wheel(amount); });
}

void PointerDispatcher::begin(World& world, Vector2 p) {
  if (press_) end(world, press_->lastPosition);  // an up we never saw
  press_ = Press{};
  press_->pressPosition = press_->lastPosition = press_->hoverPosition = p;
  DisplayObject* hit = pointerTargetAt(world, p);
  if (hit == nullptr) return;
  press_->hit = ObjectRef(hit);
  press_->threshold = dragThreshold * canvasScale(*hit);
  const PointerEvent e{p, p, {0, 0}};
  // The chain is collected before the first call, because pressStarted may reparent or destroy
  // objects on it; those gone by their turn are skipped.
  std::vector<ObjectRef> chain;
  for (DisplayObject* o = hit; o != nullptr; o = o->parent()) chain.push_back(o->ref());
  for (const ObjectRef& o : chain) deliver(o.get(), any, [&](PointerHandler& h) { h.pressStarted(e); });
  // The hit is read again from its reference, as pressStarted may have destroyed it; nearest then
  // gets null and finds nothing.
  DisplayObject* receiver = nearest(press_->hit.get(), takesPresses);
  press_->receiver = ObjectRef(receiver);
  press_->clickTarget = ObjectRef(nearest(press_->hit.get(), takesClicks));
  deliver(receiver, takesPresses, [&](PointerHandler& h) { h.pointerDown(e); });
  showPressed(*press_, true);
}

void PointerDispatcher::move(World& world, Vector2 p) {
  if (!press_) return;
  Press& s = *press_;
  if (s.dragging) {
    if (p == s.lastPosition) return;
    const PointerEvent e{p, s.pressPosition, p - s.lastPosition};
    s.lastPosition = p;
    deliver(s.dragTarget.get(), canDrag, [&](PointerHandler& h) { h.drag(e); });
    return;
  }
  // The distance must exceed the threshold, so exactly 20 pixels at a threshold of 20 is no drag
  // yet. When startDrag finds no target, it is tried again on later moves with the movement up to
  // then.
  if (glm::length(p - s.pressPosition) > s.threshold && startDrag(s, p)) return;
  followPointer(world, s, p);  // nothing to drag: the press may still click
}

bool PointerDispatcher::startDrag(Press& s, Vector2 p) {
  const Vector2 movement = p - s.pressPosition;
  DisplayObject* hit = s.hit.get();
  if (hit == nullptr) return false;
  DisplayObject* target = nearest(hit, [&](const PointerHandler& h) { return h.prefersDrag(movement); });
  if (target == nullptr) target = nearest(hit, canDrag);
  if (target == nullptr) return false;
  // Must come before clickTarget is reset, since showPressed finds the control to release through
  // it.
  showPressed(s, false);
  s.dragging = true;
  s.dragTarget = ObjectRef(target);
  s.clickTarget.reset();
  // lastPosition has stayed at the press position until now, so the first delta covers the whole
  // way: pressed at x 100 and dragged from x 112, it is 12.
  const PointerEvent e{p, s.pressPosition, p - s.lastPosition};
  s.lastPosition = p;
  deliver(target, canDrag, [&](PointerHandler& h) { h.beginDrag(e); });
  // beginDrag may have destroyed the target, hence the fresh look at the reference. Both calls get
  // the same event, so the movement that started the drag is applied too.
  deliver(s.dragTarget.get(), canDrag, [&](PointerHandler& h) { h.drag(e); });
  return true;
}

void PointerDispatcher::followPointer(World& world, Press& s, Vector2 p) {
  // A resting pointer costs no new hit test.
  if (s.clickTarget.get() == nullptr || p == s.hoverPosition) return;
  s.hoverPosition = p;
  showPressed(s, nearest(pointerTargetAt(world, p), takesClicks) == s.clickTarget.get());
}

void PointerDispatcher::showPressed(Press& s, bool pressed) {
  DisplayObject* o = s.clickTarget.get();
  // Released also while inactive, so the control's look is never left pressed.
  if (pressed == s.showingPressed || o == nullptr || o->destroying() || (pressed && !live(o))) return;
  s.showingPressed = pressed;
  for (const auto& c : o->components()) {
    if (c->destroying()) continue;
    if (auto* h = dynamic_cast<PointerHandler*>(c.get())) contain(c.get(), "pointer", [&] { h->showPressed(pressed); });
  }
}

void PointerDispatcher::end(World& world, Vector2 p) {
  if (!press_) return;
  showPressed(*press_, false);
  // Copied and cleared before pointerUp, click and endDrag, so pressing() is already false inside
  // those handlers.
  const Press s = *press_;
  press_.reset();
  const PointerEvent e{p, s.pressPosition, p - s.lastPosition};
  deliver(s.receiver.get(), takesPresses, [&](PointerHandler& h) { h.pointerUp(e); });
  if (DisplayObject* clicked = s.clickTarget.get(); clicked != nullptr && !s.dragging) {
    // Hit tested after pointerUp has run, so whatever that handler changed on screen counts for
    // the click.
    if (nearest(pointerTargetAt(world, p), takesClicks) == clicked)
      deliver(clicked, takesClicks, [](PointerHandler& h) { h.click(); });
  }
  // Not filtered by canDrag: a handler that stopped being draggable midway still hears that its
  // drag ended.
  if (s.dragging) deliver(s.dragTarget.get(), any, [&](PointerHandler& h) { h.endDrag(e); });
}

}  // namespace engine
