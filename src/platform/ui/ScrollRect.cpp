/*
 * Scrolls by writing the content's anchored position. Dragging, the wheel and
 * setNormalizedPosition move it directly, while lateTick adds inertia and the return to the edges,
 * measures the velocity of a drag, and reports any change since its previous run. The limits come
 * from bounds, which puts content and view into the space of the content's parent, and
 * offsetToInside, which tells how far a proposed move must be corrected.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DisplayObject.h"
#include "platform/core/World.h"
#include "platform/ui/ScreenGeometry.h"
#include "platform/ui/ScrollMaths.h"

namespace engine {
namespace {

// Tolerance at the edges, so rounding does not count as being out of bounds.
constexpr float kEdgeSlack = 0.001f;

// Orders the corners, so a negative scale still gives a box with min below max.
Rect boxOf(Vector2 a, Vector2 b) { return {glm::min(a, b), glm::max(a, b)}; }

}  // namespace

// None when the content, its parent or a needed rectangle is lacking, or when the parent is
// squashed flat; callers then leave the content alone.
std::optional<ScrollRect::Bounds> ScrollRect::bounds() const {
  const DisplayObject* c = content.get();
  if (c == nullptr || !c->hasRect() || c->parent() == nullptr) return std::nullopt;
  const DisplayObject& space = *c->parent();
  const DisplayObject* view = viewport.get() != nullptr ? viewport.get() : &object();
  if (!view->hasRect()) return std::nullopt;

  Bounds b;
  const Vector3 p = c->localPosition();
  const Vector2 scale{c->localScale()};
  const Rect r = c->localRect();
  b.content = boxOf(Vector2(p) + r.min * scale, Vector2(p) + r.max * scale);

  if (view == &space) {
    b.view = view->localRect();
  } else {
    const Rect v = view->localRect();
    const Matrix4 m = view->worldMatrix();
    bool first = true;
    // Each corner goes to the screen and back into the parent's space. With a rotated view, the
    // result is the box enclosing all four corners.
    for (Vector2 corner : {v.min, Vector2(v.min.x, v.max.y), v.max, Vector2(v.max.x, v.min.y)}) {
      const auto local = screenToLocal(space, Vector2(m * glm::vec4(corner, 0.0f, 1.0f)));
      if (!local) return std::nullopt;
      // Starts from the first corner; growing a default box would pull in a point that is not part
      // of the view.
      b.view = first ? Rect{*local, *local} : boxOf(glm::min(b.view.min, *local), glm::max(b.view.max, *local));
      first = false;
    }
  }
  return b;
}

// The correction to add after moving by delta, per axis. With a view from 0 to 100 and content
// from -20 to 180, a delta of 30 puts the low edge at 10, so the offset is -10.
Vector2 ScrollRect::offsetToInside(const Bounds& b, Vector2 delta) const {
  Vector2 offset{0, 0};
  if (movementType == MovementType::Unrestricted) return offset;
  const Vector2 pivot = content->rect().pivot;
  for (glm::length_t a = 0; a < 2; ++a) {
    if (!moves(static_cast<int>(a))) continue;
    float lo = b.content.min[a] + delta[a];
    float hi = b.content.max[a] + delta[a];
    // Content smaller than the view counts as the view's size, grown around its pivot.
    const float excess = b.view.size()[a] - (hi - lo);
    // Content 40 wide in a view of 100 leaves 60 over: pivot 0.5 adds 30 on both sides, so it
    // rests centred, while pivot 0 adds all of it at the high side and keeps the content at the
    // low edge.
    if (excess > 0) {
      lo -= excess * pivot[a];
      hi += excess * (1.0f - pivot[a]);
    }
    if (lo > b.view.min[a] + kEdgeSlack) offset[a] = b.view.min[a] - lo;
    else if (hi < b.view.max[a] - kEdgeSlack) offset[a] = b.view.max[a] - hi;
  }
  return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
  const auto b = bounds();
  if (!b) return {0, 0};
  Vector2 out{0, 0};
  for (glm::length_t a = 0; a < 2; ++a) {
    // The length that does not fit. Content of 300 in a view of 100 hides 200; with its low edge
    // 50 below the view's, the position is 0.25. With nothing hidden there is no ratio to take, so
    // the result is 0 or 1.
    const float hidden = b->content.size()[a] - b->view.size()[a];
    if (hidden <= kEdgeSlack) out[a] = b->view.min[a] > b->content.min[a] + kEdgeSlack ? 1.0f : 0.0f;
    else out[a] = (b->view.min[a] - b->content.min[a]) / hidden;
  }
  return out;
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
  const auto b = bounds();
  if (!b) return;
  Vector2 at = content->rect().anchoredPosition;
  for (glm::length_t a = 0; a < 2; ++a) {
    // A non-finite component leaves its axis as it is, which lets a caller set just one.
    if (!std::isfinite(position[a])) continue;
    const float hidden = b->content.size()[a] - b->view.size()[a];
    const float delta = b->view.min[a] - position[a] * hidden - b->content.min[a];
    // Tiny corrections are dropped, so setting the current position again does not stop running
    // inertia.
    if (std::fabs(delta) > 0.01f) {
      at[a] += delta;
      velocity_[a] = 0;
    }
  }
  moveContentTo(at);
}

bool ScrollRect::prefersDrag(Vector2 movement) const {
  if (!canDrag()) return false;
  if (horizontal && vertical) return true;
  // An exact diagonal counts as horizontal, so of two nested views with crossed axes just one
  // claims it.
  return horizontal ? std::fabs(movement.x) >= std::fabs(movement.y) : std::fabs(movement.y) > std::fabs(movement.x);
}

std::optional<Vector2> ScrollRect::pointerInContentSpace(Vector2 screenPoint) const {
  const DisplayObject* c = content.get();
  if (c == nullptr || c->parent() == nullptr) return std::nullopt;
  return screenToLocal(*c->parent(), screenPoint);
}

void ScrollRect::beginDrag(const PointerEvent& e) {
  // From where the finger went down, so the content under it stays under it.
  const auto start = pointerInContentSpace(e.pressPosition);
  // dragging_ stays unset here, and drag then ignores the rest of the gesture.
  if (!start || !content->hasRect()) return;
  dragStartPointer_ = *start;
  dragStartContent_ = content->rect().anchoredPosition;
  velocity_ = {0, 0};
  dragging_ = true;
}

void ScrollRect::drag(const PointerEvent& e) {
  if (!dragging_) return;
  const auto pointer = pointerInContentSpace(e.position);
  const auto b = bounds();
  if (!pointer || !b) return;
  const Vector2 now = content->rect().anchoredPosition;
  Vector2 position = now;
  for (glm::length_t a = 0; a < 2; ++a)
    if (moves(static_cast<int>(a))) position[a] = dragStartContent_[a] + (*pointer - dragStartPointer_)[a];
  // Bounds were measured at the current position, so the proposed move is passed as a difference
  // from it.
  const Vector2 offset = offsetToInside(*b, position - now);
  position += offset;
  // The position now sits on the edge, and part of the stretch is given back. Pulled 100 past the
  // edge of a view of 100, the content shows about 35.5 past it.
  if (movementType == MovementType::Elastic)
    for (glm::length_t a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= rubberDelta(offset[a], b->view.size()[a]);
  moveContentTo(position);
}

// velocity_ is kept: lateTick carries on from it as inertia or as the spring's starting speed.
void ScrollRect::endDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::wheel(float amount) {
  const auto b = bounds();
  if (dragging_ || !b || !std::isfinite(amount)) return;
  // Wheel up shows what lies above: the content moves down.
  const Vector2 delta{0, -amount * scrollSensitivity};
  velocity_ = {0, 0};
  moveContentTo(content->rect().anchoredPosition + delta + offsetToInside(*b, delta));
}

void ScrollRect::moveContentTo(Vector2 anchoredPosition) {
  if (DisplayObject* c = content.get(); c != nullptr && c->hasRect()) c->rect().anchoredPosition = anchoredPosition;
}

void ScrollRect::lateTick() {
  DisplayObject* c = content.get();
  if (c == nullptr || !c->hasRect()) return;
  const float dt = world().deltaTime();
  const auto b = bounds();
  Vector2 position = c->rect().anchoredPosition;

  // While motion is held, speed is discarded, so nothing resumes once the hold ends.
  if (!dragging_ && motionHeld_) velocity_ = {0, 0};
  if (!dragging_ && !motionHeld_ && b && dt > 0) {
    const Vector2 offset = offsetToInside(*b, {0, 0});
    // The share of speed kept over this frame, as a power of dt so that slowing does not depend on
    // frame rate: a rate of 0.25 keeps half after 0.5 seconds.
    const float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    for (glm::length_t a = 0; a < 2; ++a) {
      float& v = velocity_[a];
      if (!moves(static_cast<int>(a))) {
        v = 0;
      } else if (movementType == MovementType::Elastic && offset[a] != 0) {
        position[a] = smoothDamp(position[a], position[a] + offset[a], v, elasticity, dt);
        // Speeds under one unit per second are cut to zero, so the motion comes to rest instead of
        // creeping on.
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        v *= keep;
        if (std::fabs(v) < 1) v = 0;
        position[a] += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Inertia may have carried the content past an edge in this step; it is put back before the
      // position is written, and the speed on that axis is dropped.
      const Vector2 back = offsetToInside(*b, position - c->rect().anchoredPosition);
      position += back;
      for (glm::length_t a = 0; a < 2; ++a)
        if (back[a] != 0) velocity_[a] = 0;
    }
    moveContentTo(position);
  }

  const Vector2 now = c->rect().anchoredPosition;
  // Runs after the motion step, on the position the drag left. Blending evens out jumpy pointer
  // input: a frame of 0.02 seconds takes over 20% of the measured speed, one of 0.1 seconds or
  // more all of it.
  if (dragging_ && dt > 0 && previousPosition_) {
    const Vector2 measured = (now - *previousPosition_) / dt;
    velocity_ = glm::mix(velocity_, measured, std::min(1.0f, dt * 10.0f));
  }
  // The first run has no previous position and so reports nothing. Several moves between two runs
  // give one signal, and none if they cancel out.
  const bool moved = previousPosition_ && *previousPosition_ != now;
  previousPosition_ = now;
  if (moved) onValueChanged.emit(normalizedPosition());
}

}  // namespace engine
