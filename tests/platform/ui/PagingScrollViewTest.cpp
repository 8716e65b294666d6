/*
 * Builds a row of picture cells in a paging view, moves it by drags or next(), and reads back
 * where it came to rest. Each test calls build() first, which also runs the frame that lays the
 * cells out. The outcome shows in three places that have to agree: the page index, the content's
 * x, and the list of cells told to the change listener.
 */
#include <gtest/gtest.h>

#include <climits>

#include "UiWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/ScrollRect.h"

using namespace uitest;
using engine::PagingScrollView;

namespace {

// "Image Slider": a 1080 by 600 paging view whose content holds `cells` pictures in one row.
class Paging : public ::testing::Test {
 protected:
  // The listener is in place before the frame runs, so a change wrongly told while starting would
  // land in pages. A further call adds another slider to the same world and points the members at
  // the new one.
  void build(int cells, int startingIndex = 0, bool wrapAround = false) {
    DisplayObject& canvas = t.canvas();
    slider = &box(canvas, "Image Slider", {0, 600}, {1080, 600});
    slider->add<engine::Image>();
    DisplayObject& viewport = filling(*slider, "Viewport");
    content = &viewport.addChild("Content");
    content->rect() = RectTransform{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}};
    auto& grid = content->add<engine::GridLayoutGroup>();
    grid.cellSize = {1080, 600};
    grid.constraint = engine::GridConstraint::FixedRowCount;
    grid.constraintCount = 1;
    for (int i = 0; i < cells; ++i) {
      // The 1 by 1 size given here does not last: the grid lays each cell out at 1080 by 600.
      DisplayObject& cell = box(*content, "Slider Element", {0, 0}, {1, 1});
      cell.add<engine::Image>();
      cell.add<engine::Button>();
      // This is what makes the child count as a cell.
      cell.add<engine::LayoutElement>();
    }
    auto& scroll = slider->add<engine::ScrollRect>();
    scroll.vertical = false;
    view = &slider->add<PagingScrollView>();
    view->startingIndex = startingIndex;
    view->wrapAround = wrapAround;
    view->onPageChanged.addListener([this](int cell) { pages.push_back(cell); });
    t.frame();
  }

  // Zero at cell 0 and 1080 lower for each cell further on, since the content moves left under the
  // view.
  float x() const { return content->rect().anchoredPosition.x; }
  // A quick swipe: 300 pixels in 5 frames, then a quarter second to settle.
  void swipe(float dx) {
    // 300 of 1080 pixels is 0.28 of a cell, so going to the nearest cell alone would return to the
    // old one.
    t.drag({540, 900}, {dx, 0}, 5);
    t.frames(15);
  }

  UiWorld t;
  DisplayObject* slider = nullptr;
  DisplayObject* content = nullptr;
  PagingScrollView* view = nullptr;
  // The cells told to the listener, in order: wrapped cells, not the running count, so going back
  // from 0 among five records 4 and not -1.
  std::vector<int> pages;
};

}  // namespace

TEST_F(Paging, StartsAtItsStartingCellWithTheContentSizedToTheCells) {
  build(5, 3);
  EXPECT_EQ(view->LayoutElementCount(), 5);
  EXPECT_FLOAT_EQ(content->localRect().size().x, 5 * 1080);
  EXPECT_EQ(view->actualIndex(), 3);
  EXPECT_EQ(view->CurrentIndex(), 3);
  EXPECT_FLOAT_EQ(x(), -3 * 1080);
  EXPECT_NEAR(content->child(3).worldRect().min.x, 0, 1e-3) << "the fourth picture fills the view";
  EXPECT_TRUE(pages.empty()) << "starting is no change";
}

TEST_F(Paging, AQuickSwipeMovesExactlyOneCell) {
  build(5);
  swipe(-300);
  EXPECT_EQ(view->actualIndex(), 1);
  EXPECT_FLOAT_EQ(x(), -1080);
  EXPECT_FALSE(view->snapping());
  swipe(-300);
  EXPECT_EQ(view->actualIndex(), 2);
  swipe(300);
  EXPECT_EQ(view->actualIndex(), 1);
  EXPECT_FLOAT_EQ(x(), -1080);
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 1}));
}

TEST_F(Paging, ASlightSlowDragSnapsBackAndALongOneCrossesSeveralCells) {
  build(5);
  t.drag({540, 900}, {-40, 0}, 40);  // under 5 % of a cell, at well under a cell a second
  t.frames(15);
  EXPECT_EQ(view->actualIndex(), 0);
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_TRUE(pages.empty());
  // 1700 / 1080 is 1.57 cells. The pointer ends at x = -700, so the drag must still count beyond
  // the view's edge: stopping at 0 would give 0.93 of a cell and page 1.
  t.drag({1000, 900}, {-1700, 0}, 60);
  t.frames(15);
  EXPECT_EQ(view->actualIndex(), 2) << "1.6 cells dragged: the nearest is two on";
  EXPECT_FLOAT_EQ(x(), -2 * 1080);
}

TEST_F(Paging, WithoutWrapAroundTheEndsHold) {
  build(3);
  swipe(300);
  EXPECT_EQ(view->actualIndex(), 0);
  EXPECT_FLOAT_EQ(x(), 0);
  // No frame runs between the calls, so each one counts from the index the last one set. The third
  // finds no cell after 2 and tells the listener nothing.
  view->next();
  view->next();
  view->next();
  EXPECT_EQ(view->actualIndex(), 2);
  EXPECT_EQ(pages, (std::vector<int>{1, 2}));
}

TEST_F(Paging, WrappingAroundKeepsCountingWhileTheCellWraps) {
  build(5, 0, true);
  swipe(300);
  EXPECT_EQ(view->actualIndex(), -1);
  EXPECT_EQ(view->CurrentIndex(), 4);
  EXPECT_FLOAT_EQ(x(), -4 * 1080);
  view->next();
  view->next();
  EXPECT_EQ(view->actualIndex(), 1);
  EXPECT_EQ(view->CurrentIndex(), 1);
  EXPECT_EQ(pages, (std::vector<int>{4, 0, 1}));
}

TEST_F(Paging, CurrentIndexIsTheNonNegativeRemainder) {
  // The % of C++ keeps the sign of the dividend: -6 % 5 is -1, and 5 more gives cell 4. INT_MIN %
  // 5 is -3, hence 2; negating INT_MIN on the way would overflow.
  const struct {
    int actual, current;
  } cases[] = {{-1, 4}, {7, 2}, {-5, 0}, {-6, 4}, {5, 0}, {INT_MIN, 2}, {INT_MAX, 2}};
  for (const auto& c : cases) {
    build(5, c.actual, true);
    EXPECT_EQ(view->actualIndex(), c.actual);
    EXPECT_EQ(view->CurrentIndex(), c.current) << c.actual;
  }
}

TEST_F(Paging, TheSnapTakesItsTimeOnTheFrameClock) {
  build(4);
  view->lerpTimeMilliSeconds = 500;
  view->next();
  t.frames(15);  // a quarter of a second
  EXPECT_TRUE(view->snapping());
  EXPECT_LT(x(), -540) << "eased: more than half way after half the time";
  EXPECT_GT(x(), -1080);
  // 31 frames in all are about 517 ms, just past the 500 asked for.
  t.frames(16);
  EXPECT_FALSE(view->snapping());
  EXPECT_FLOAT_EQ(x(), -1080);
}

TEST_F(Paging, CellsAreCountedOnEachCall) {
  build(4);
  t.world.destroy(content->child(0));
  EXPECT_EQ(view->LayoutElementCount(), 3) << "an object on its way out no longer counts";
  // It gets a rect like the cells have, so only the layout element is lacking.
  DisplayObject& decoration = content->addChild("decoration");
  decoration.addRect();
  EXPECT_EQ(view->LayoutElementCount(), 3) << "a child without a layout element is no cell";
}
