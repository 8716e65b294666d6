#pragma once
#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/core/Weak.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/ScrollRect.h"

namespace engine {

class ScrollRect;
class GridLayoutGroup;

// A horizontal scroll view that snaps to whole cells, on the same object as its ScrollRect. The
// content is the first child of the first child (the viewport); its GridLayoutGroup gives the
// cell width, and its children that carry a LayoutElement are the cells.
//
// A release after a drag pages to the nearest cell; a drag that stays on its cell but went
// farther than triggerPercent of a cell, or left at triggerAcceleration cells per second or
// faster, pages one cell on in its direction. The snap eases to the cell in lerpTimeMilliSeconds
// of frame time. With wrapAround, paging past either end goes on at the other; actualIndex then
// keeps counting (it can be negative or beyond the last cell) while CurrentIndex stays a cell.
class PagingScrollView : public Component, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "PagingScrollView";

  int startingIndex = 0;
  bool wrapAround = false;
  float lerpTimeMilliSeconds = 200;
  float triggerPercent = 5;
  float triggerAcceleration = 1;
  // Fires with CurrentIndex after every change of actualIndex.
  Signal<int> onPageChanged{this, "onPageChanged"};

  int actualIndex() const { return actualIndex_; }
  // The number of cells, counted on each call (0 without a content).
  int LayoutElementCount() const;
  // actualIndex reduced into 0 ... n-1; 0 without cells.
  int CurrentIndex() const;
  float cellWidth() const;
  bool snapping() const { return snapping_; }

  void next();
  void previous();
  // Pages to the given actualIndex (kept within the cells unless wrapAround).
  void pageTo(int actual);

  void setUp() override;
  void tick() override;

  bool canDrag() const override { return scroll_.get() != nullptr; }
  bool prefersDrag(Vector2 movement) const override;
  void beginDrag(const PointerEvent& e) override;
  void endDrag(const PointerEvent& e) override;

 private:
  DisplayObject* contentObject() const;
  GridLayoutGroup* grid() const;
  // The content's anchored x at which the cell fills the viewport from its left edge.
  float contentXForCell(int cell) const;
  float contentX() const;
  void setContentX(float x);
  void snapToCurrent();

  Weak<ScrollRect> scroll_;
  int actualIndex_ = 0;
  bool dragging_ = false;
  int dragStartIndex_ = 0;
  float dragStartX_ = 0;
  bool snapping_ = false;
  float snapFrom_ = 0;
  float snapTo_ = 0;
  float snapElapsed_ = 0;
};

}  // namespace engine
