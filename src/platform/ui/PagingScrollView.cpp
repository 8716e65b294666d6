/*
 * Moves a row of grid cells one page at a time and eases it into place. setUp finds the content,
 * gives it its width and shows the starting page, so it has to run before drags and paging.
 * Buttons and finished drags both go through pageTo, which updates actualIndex_, starts a snap and
 * reports a change; tick then carries the snap on each time it is called. While wrapping,
 * actualIndex_ may run outside the page range, and CurrentIndex folds it back.
 */
#include "platform/ui/PagingScrollView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "platform/core/DisplayObject.h"
#include "platform/core/World.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"

namespace engine {
namespace {

// Adds in the wider type and clamps, so paging on from INT_MAX stays there instead of overflowing.
int saturatingAdd(int a, long long b) {
  return static_cast<int>(std::clamp(static_cast<long long>(a) + b, static_cast<long long>(INT_MIN),
                                     static_cast<long long>(INT_MAX)));
}

float easeOut(float t) {
  const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
  // Cubic, fast at first and slow at the end: halfway through the time, 0.875 of the way is done.
  return 1.0f - u * u * u;
}

}  // namespace

DisplayObject* PagingScrollView::contentObject() const {
  const DisplayObject& self = object();
  if (self.childCount() == 0 || self.child(0).childCount() == 0) return nullptr;
  return &self.child(0).child(0);
}

GridLayoutGroup* PagingScrollView::grid() const {
  DisplayObject* c = contentObject();
  return c != nullptr ? c->tryGet<GridLayoutGroup>() : nullptr;
}

int PagingScrollView::LayoutElementCount() const {
  const DisplayObject* c = contentObject();
  if (c == nullptr) return 0;
  int n = 0;
  // Children without a LayoutElement are not pages. Inactive ones are not filtered out.
  for (const auto& child : c->children())
    if (!child->destroying() && child->tryGet<LayoutElement>() != nullptr) ++n;
  return n;
}

int PagingScrollView::CurrentIndex() const {
  const int n = LayoutElementCount();
  if (n <= 0) return 0;
  // With 5 pages, an index of -1 is page 4 and 5 is page 0.
  return nonNegativeRemainder(actualIndex_, n);
}

float PagingScrollView::cellWidth() const {
  const GridLayoutGroup* g = grid();
  return g != nullptr && std::isfinite(g->cellSize.x) ? g->cellSize.x : 0.0f;
}

float PagingScrollView::contentX() const {
  const DisplayObject* c = contentObject();
  return c != nullptr && c->hasRect() ? c->rect().anchoredPosition.x : 0.0f;
}

void PagingScrollView::setContentX(float x) {
  if (DisplayObject* c = contentObject(); c != nullptr && c->hasRect()) c->rect().anchoredPosition.x = x;
}

float PagingScrollView::contentXForCell(int cell) const {
  const DisplayObject* c = contentObject();
  if (c == nullptr || !c->hasRect()) return 0;
  const float viewLeft = c->parent()->localRect().min.x;
  const float contentLeft = c->localPosition().x + c->localRect().min.x;
  // Shifts the present position by the gap between the cell's left edge and the viewport's. With
  // both left edges at -100, a position of 0 and cells 200 wide, cell 2 gives -400. Cells are
  // taken to lie side by side from the content's left edge.
  return c->rect().anchoredPosition.x + (viewLeft - static_cast<float>(cell) * cellWidth()) - contentLeft;
}

void PagingScrollView::setUp() {
  ScrollRect& scroll = object().get<ScrollRect>();
  scroll_ = Weak<ScrollRect>(&scroll);
  DisplayObject* c = contentObject();
  if (c == nullptr) throw Failure("'" + object().name() + "' has no viewport with a content");
  if (!scroll.content) scroll.content = ObjectRef(c);
  scroll.holdMotion(true);  // this view places the content between drags
  if (grid() == nullptr) throw Failure("the content of '" + object().name() + "' has no GridLayoutGroup");

  const int n = LayoutElementCount();
  if (c->hasRect()) {
    RectTransform& r = c->rect();
    const float parentWidth = c->parentRect().size().x;
    // Makes the content exactly as wide as its pages whatever its anchors. This precedes
    // contentXForCell, which reads the content's rectangle.
    r.sizeDelta.x = static_cast<float>(n) * cellWidth() - parentWidth * (r.anchorMax.x - r.anchorMin.x);
  }
  actualIndex_ = startingIndex;
  // A starting index out of range is kept as the index, but the content stays where it is.
  if (startingIndex >= 0 && startingIndex < n) setContentX(contentXForCell(startingIndex));
}

void PagingScrollView::tick() {
  if (!snapping_) return;
  const float duration = lerpTimeMilliSeconds / 1000.0f;
  snapElapsed_ += world().deltaTime();
  // A zero, negative or non-finite duration finishes the snap at once.
  const float t = duration > 0 && std::isfinite(duration) ? snapElapsed_ / duration : 1.0f;
  if (t >= 1) {
    setContentX(snapTo_);
    snapping_ = false;
  } else {
    setContentX(snapFrom_ + (snapTo_ - snapFrom_) * easeOut(t));
  }
}

void PagingScrollView::snapToCurrent() {
  // Starts from where the content is now, so a snap that interrupts another one does not jump.
  snapFrom_ = contentX();
  snapTo_ = contentXForCell(CurrentIndex());
  snapElapsed_ = 0;
  snapping_ = true;
  if (lerpTimeMilliSeconds <= 0) tick();
}

void PagingScrollView::pageTo(int actual) {
  const int n = LayoutElementCount();
  if (n <= 0) return;
  if (!wrapAround) {
    // The number of pages may have dropped since the last call. With index 4 and only 3 pages
    // left, both values become 2 on next, and no change is reported.
    actualIndex_ = std::clamp(actualIndex_, 0, n - 1);
    actual = std::clamp(actual, 0, n - 1);
  }
  const bool changed = actual != actualIndex_;
  actualIndex_ = actual;
  // Runs even when the page stays the same, to bring the content back after a short drag.
  snapToCurrent();
  // Emitted last, so listeners find the new index and the snap already in place.
  if (changed) onPageChanged.emit(CurrentIndex());
}

void PagingScrollView::next() { pageTo(saturatingAdd(actualIndex_, 1)); }
void PagingScrollView::previous() { pageTo(saturatingAdd(actualIndex_, -1)); }

bool PagingScrollView::prefersDrag(Vector2 movement) const {
  return canDrag() && std::fabs(movement.x) >= std::fabs(movement.y);
}

void PagingScrollView::beginDrag(const PointerEvent&) {
  // Otherwise tick would keep moving the content against the drag.
  snapping_ = false;
  dragging_ = true;
  dragStartIndex_ = actualIndex_;
  dragStartX_ = contentX();
}

void PagingScrollView::endDrag(const PointerEvent&) {
  if (!std::exchange(dragging_, false)) return;
  const float width = cellWidth();
  if (!(width > 0)) return;
  // Cells moved towards the next one (content moving left), and the release speed in cells.
  float moved = std::clamp((dragStartX_ - contentX()) / width, -1e6f, 1e6f);
  // NaN passes through std::clamp, since it compares false with both bounds.
  if (!std::isfinite(moved)) moved = 0;
  const ScrollRect* scroll = scroll_.get();
  float speed = scroll != nullptr ? std::clamp(-scroll->velocity().x / width, -1e6f, 1e6f) : 0.0f;
  if (!std::isfinite(speed)) speed = 0;
  // Half a cell or more counts as a step: dragging 130 left over cells 200 wide moves 0.65, so one
  // page on.
  long long steps = std::llround(moved);
  if (steps == 0) {
    // Speed is tried before distance, so a fast enough flick back wins over a small movement
    // forward.
    if (speed != 0 && std::fabs(speed) >= triggerAcceleration) steps = speed > 0 ? 1 : -1;
    else if (moved != 0 && std::fabs(moved) * 100.0f >= triggerPercent) steps = moved > 0 ? 1 : -1;
  }
  if (ScrollRect* s = scroll_.get()) s->stopMovement();
  // Counts from the page where the drag began, since moved is measured from there.
  pageTo(saturatingAdd(dragStartIndex_, steps));
}

}  // namespace engine
