/*
 * Runs frames over small trees of layout groups and checks where their children end up. Groups
 * place and size children from their boxes or their LayoutElements, and a ContentSizeFitter then
 * sizes the holder to what its group asks for. Positions are mostly checked as world rectangles
 * with y upwards, so a group that fills from the top counts down from its container's upper edge.
 * The last tests look at order within a frame and at whether a layout kept between frames equals
 * one worked out afresh.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "UiWorld.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/Text.h"

using namespace uitest;
using engine::ContentSizeFitter;
using engine::FitMode;
using engine::GridLayoutGroup;
using engine::HorizontalLayoutGroup;
using engine::LayoutElement;
using engine::VerticalLayoutGroup;

namespace {

// A canvas and a 300 by 500 container in its lower-left corner, so the container's local units can
// be read directly as world coordinates, with its top at y = 500.
class Layout : public ::testing::Test {
 protected:
  Layout() : canvas(t.canvas()) {}

  // A 300 by 500 container at the canvas's lower left.
  DisplayObject& container() { return box(canvas, "container", {0, 0}, {300, 500}); }

  // Returned so that a test can add minimum or flexible sizes. Callers pass -1 for a direction in
  // which they give no preference.
  LayoutElement& element(DisplayObject& o, float preferredWidth, float preferredHeight) {
    auto& e = o.add<LayoutElement>();
    e.preferredWidth = preferredWidth;
    e.preferredHeight = preferredHeight;
    return e;
  }

  UiWorld t;
  DisplayObject& canvas;
};

}  // namespace

TEST_F(Layout, VerticalGroupStacksActiveChildrenFromTheTop) {
  DisplayObject& c = container();
  auto& g = c.add<VerticalLayoutGroup>();
  // In the order left, right, top, bottom: the first child starts at x = 10 and its top lies at
  // 500 - 30 = 470.
  g.padding = {10, 20, 30, 40};
  g.spacing = 5;
  // Without forced expansion the children keep their own sizes instead of sharing out the spare
  // room.
  g.childForceExpandWidth = g.childForceExpandHeight = false;
  DisplayObject& a = box(c, "a", {0, 0}, {100, 50});
  DisplayObject& hidden = box(c, "hidden", {0, 0}, {100, 70});
  hidden.setActive(false);
  DisplayObject& free = box(c, "free", {7, 7}, {10, 10});
  free.add<LayoutElement>().ignoreLayout = true;
  DisplayObject& b = box(c, "b", {0, 0}, {80, 60});
  t.frame();
  EXPECT_EQ(a.worldRect(), (Rect{{10, 420}, {110, 470}}));
  // 420 - 5 = 415 is its top: a single gap after a, none for the hidden or the free child between
  // them.
  EXPECT_EQ(b.worldRect(), (Rect{{10, 355}, {90, 415}})) << "the inactive child takes no room";
  EXPECT_EQ(free.worldRect(), (Rect{{7, 7}, {17, 17}})) << "an ignored child stays where it was";
  EXPECT_EQ(a.rect().anchorMin, Vector2(0, 1)) << "placed children hang from the top-left corner";
}

TEST_F(Layout, HorizontalGroupSharesSpareWidthByFlexibility) {
  DisplayObject& c = container();
  c.rect().sizeDelta = {400, 100};
  auto& g = c.add<HorizontalLayoutGroup>();
  g.spacing = 10;
  // The group now sets the children's sizes, so their boxes of 1 by 1 do not matter and the
  // elements decide.
  g.childControlWidth = g.childControlHeight = true;
  // Switched off for the width alone. The height still expands, which is why the children come out
  // 100 tall and not the 10 they prefer.
  g.childForceExpandWidth = false;
  DisplayObject& a = box(c, "a", {0, 0}, {1, 1});
  DisplayObject& b = box(c, "b", {0, 0}, {1, 1});
  DisplayObject& d = box(c, "d", {0, 0}, {1, 1});
  element(a, 100, 10);
  element(b, 50, 10).flexibleWidth = 1;
  element(d, 50, 10).flexibleWidth = 3;
  t.frame();
  // 400 - (200 + 2 * 10) = 180 spare: 45 to b, 135 to d.
  EXPECT_EQ(a.worldRect(), (Rect{{0, 0}, {100, 100}}));
  // Preferred 50 plus its share of 45 makes 95, from 110 to 205; after a gap of 10, d takes 50 +
  // 135 = 185 and ends exactly at 400.
  EXPECT_EQ(b.worldRect(), (Rect{{110, 0}, {205, 100}}));
  EXPECT_EQ(d.worldRect(), (Rect{{215, 0}, {400, 100}}));
}

TEST_F(Layout, ChildAlignmentCentresContentWithoutFlexibility) {
  DisplayObject& c = container();
  auto& g = c.add<VerticalLayoutGroup>();
  g.childAlignment = engine::TextAnchor::MiddleCenter;
  g.childForceExpandWidth = g.childForceExpandHeight = false;
  DisplayObject& a = box(c, "a", {0, 0}, {100, 100});
  DisplayObject& b = box(c, "b", {0, 0}, {100, 100});
  t.frame();
  // The two take 200 of 500, leaving 150 above and below, so a hangs from 350. Across, (300 - 100)
  // / 2 = 100.
  EXPECT_EQ(a.worldRect(), (Rect{{100, 250}, {200, 350}}));
  EXPECT_EQ(b.worldRect(), (Rect{{100, 150}, {200, 250}}));
}

TEST_F(Layout, ARowThatSkipsChildrenWithoutPictureCentresTheOthersAndGivesTheEmptyOnesNoRoom) {
  DisplayObject& c = container();
  c.rect().sizeDelta = {400, 100};
  auto& g = c.add<HorizontalLayoutGroup>();
  g.spacing = 20;
  g.childAlignment = engine::TextAnchor::MiddleCenter;
  g.childControlWidth = true;
  g.childControlHeight = g.childForceExpandWidth = g.childForceExpandHeight = false;
  // Whether a slot counts depends on a picture below it or on it, not on the image component,
  // which each slot and icon here has.
  g.skipChildrenWithoutPicture = true;
  c.add<engine::Image>();  // the bar under the slots
  std::vector<engine::Image*> icons;
  for (const char* name : {"a", "b", "c", "d"}) {
    DisplayObject& slot = box(c, name, {0, 0}, {60, 60});
    slot.add<engine::Image>();  // a picture on the slot itself would count as well
    element(slot, 60, -1);
    icons.push_back(&box(slot, "icon", {0, 0}, {60, 60}).add<engine::Image>());
  }
  icons[1]->setPicture("ui/Play");
  t.frame();
  // (400 - 60) / 2 = 170 across and (100 - 60) / 2 = 20 up.
  EXPECT_EQ(c.child(1).worldRect(), (Rect{{170, 20}, {230, 80}})) << "one child with a picture sits in the middle";
  // Empty slots stay active but are squeezed to no width, so the pointer falls through to the bar,
  // whose own image catches it.
  for (std::size_t k : {0u, 2u, 3u}) EXPECT_EQ(c.child(k).localRect().size().x, 0) << k;
  EXPECT_EQ(engine::pointerTargetAt(t.world, {100, 50}), &c) << "an empty child holds no pointer";

  icons[3]->setPicture("ui/Pause");
  t.frame();
  // Two slots and one gap take 60 + 20 + 60 = 140, so the row starts at 130 and the second slot at
  // 210.
  EXPECT_EQ(c.child(1).worldRect(), (Rect{{130, 20}, {190, 80}}));
  EXPECT_EQ(c.child(3).worldRect(), (Rect{{210, 20}, {270, 80}})) << "one gap of spacing, none for the empty ones";
  icons[1]->setPicture("");
  t.frame();
  EXPECT_EQ(c.child(3).worldRect(), (Rect{{170, 20}, {230, 80}})) << "a child that loses its picture gives up its room";
}

TEST_F(Layout, ShortOfRoomChildrenShrinkFromPreferredTowardsMinimum) {
  DisplayObject& c = container();
  // Both prefer 100 and need 50, that is 200 wanted and 100 required against 150 available. The 50
  // above the minimum is split evenly: 50 + 25 = 75.
  c.rect().sizeDelta = {100, 150};
  auto& g = c.add<VerticalLayoutGroup>();
  g.childControlHeight = true;
  g.childForceExpandHeight = false;
  for (const char* name : {"a", "b"}) {
    auto& e = element(box(c, name, {0, 0}, {100, 1}), -1, 100);
    e.minHeight = 50;
  }
  t.frame();
  EXPECT_FLOAT_EQ(c.child(0).localRect().size().y, 75);
  EXPECT_FLOAT_EQ(c.child(1).localRect().size().y, 75);
}

TEST_F(Layout, GridFillsRowsOfFixedCellsAndTheFitterSizesIt) {
  DisplayObject& c = container();
  auto& g = c.add<GridLayoutGroup>();
  g.padding = {5, 5, 5, 5};
  g.cellSize = {100, 50};
  g.spacing = {10, 5};
  g.constraint = engine::GridConstraint::FixedColumnCount;
  g.constraintCount = 3;
  auto& fit = c.add<ContentSizeFitter>();
  fit.horizontalFit = fit.verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 7; ++i) box(c, "cell", {0, 0}, {1, 1});
  t.frame();
  // Across, 5 + 3 * 100 + 2 * 10 + 5 = 330. Seven cells in threes need three rows: 5 + 3 * 50 + 2
  // * 5 + 5 = 170.
  EXPECT_EQ(c.localRect().size(), Vector2(330, 170));
  // Read after the frame, because the fitter has changed the height and the rows count down from
  // the new top.
  const Rect container = c.worldRect();
  for (int i = 0; i < 7; ++i) {
    const Rect r = c.child(static_cast<std::size_t>(i)).worldRect();
    // One column is a cell and a gap, 100 + 10, and one row is 50 + 5; the 5 in front is the
    // padding.
    const float left = 5 + 110.0f * static_cast<float>(i % 3);
    const float top = container.max.y - 5 - 55.0f * static_cast<float>(i / 3);
    EXPECT_EQ(r, (Rect{{left, top - 50}, {left + 100, top}})) << "cell " << i;
  }
}

TEST_F(Layout, FlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
  DisplayObject& c = container();
  c.rect().sizeDelta = {350, 500};
  auto& g = c.add<GridLayoutGroup>();
  g.cellSize = {100, 100};
  g.spacing = {10, 10};
  for (int i = 0; i < 4; ++i) box(c, "cell", {0, 0}, {1, 1});
  t.frame();
  // Three columns need 3 * 100 + 2 * 10 = 320 and four would need 430. The third starts after two
  // cells and two gaps, at 220.
  EXPECT_EQ(c.child(2).worldRect().min.x, 220) << "three columns fit in 350";
  EXPECT_EQ(c.child(3).worldRect().min.x, 0) << "the fourth starts the second row";
  // One row and one gap below the top: 500 - 110.
  EXPECT_EQ(c.child(3).worldRect().max.y, 390);
}

TEST_F(Layout, AListOfWrappedLabelsGrowsItsHolder) {
  DisplayObject& list = box(canvas, "list", {0, 0}, {100, 0});
  // The pivot at the top keeps that edge still when the fitter changes the height; a pivot at the
  // bottom would make the list grow upwards.
  list.rect().anchorMin = list.rect().anchorMax = list.rect().pivot = {0, 1};  // hangs from the top
  auto& g = list.add<VerticalLayoutGroup>();
  g.padding = {0, 0, 10, 10};
  g.spacing = 4;
  g.childControlWidth = g.childControlHeight = true;
  g.childForceExpandHeight = false;
  // The width stays fixed at 100, and the labels' heights follow from wrapping at it. "one two
  // three" is 130 wide and so takes two lines.
  list.add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  // The simple measurer: 20-unit letters are 10 wide, lines 24 apart.
  for (const char* words : {"one two three", "four"}) {
    auto& label = box(list, "label", {0, 0}, {1, 1}).add<engine::Text>();
    label.text = words;
    label.fontSize = 20;
  }
  t.frame();
  EXPECT_FLOAT_EQ(list.child(0).localRect().size().y, 48) << "'one two' and 'three' at width 100";
  EXPECT_FLOAT_EQ(list.child(1).localRect().size().y, 24);
  EXPECT_FLOAT_EQ(list.localRect().size().y, 10 + 48 + 4 + 24 + 10);
  EXPECT_FLOAT_EQ(list.worldRect().max.y, 1920) << "grows downwards from the top";
}

namespace {

// Builds two entries under its object's group during set-up, as a screen build does.
class BuildsInSetUp : public engine::Component {
 public:
  // The children appear during set-up and not in the test body, so the group above them has to
  // take in objects made by another component.
  void setUp() override {
    for (const char* name : {"first", "second"}) box(object(), name, {0, 0}, {100, 100});
  }
};

// Records where the second entry is when the pointer dispatch runs.
struct DispatchSpy : engine::FrameSystem {
  DisplayObject* holder = nullptr;
  // Stays at -1 if the dispatch runs without two children in place, which fails the comparison
  // with the expected 400.
  float seenTop = -1;
  void dispatchInput(engine::World&) override {
    // The guard covers the time before a holder is set and before the entries are built.
    if (holder != nullptr && holder->childCount() > 1) seenTop = holder->child(1).worldRect().max.y;
  }
};

}  // namespace

TEST_F(Layout, AScreenBuiltInSetUpIsLaidOutBeforeThePointerIsDispatched) {
  DisplayObject& c = container();
  auto& g = c.add<VerticalLayoutGroup>();
  g.childForceExpandHeight = false;
  c.add<BuildsInSetUp>();
  DispatchSpy spy;
  // One frame has to do everything: set up, lay out, then dispatch. Two entries 100 tall hang from
  // 500, so the second has its top at 400; left where box put it, its top would be at 100.
  spy.holder = &c;
  t.world.addSystem(&spy);
  t.frame();
  EXPECT_EQ(spy.seenTop, 400);
}

namespace {

// Every object's rectangle in find order, inactive ones included.
std::vector<std::optional<RectTransform>> rectsOf(const engine::World& world) {
  std::vector<std::optional<RectTransform>> out;
  // An object without a rectangle takes a place in the list too, so removing one shows up and does
  // not shift the entries after it. The values are the anchors and sizes the layout writes, not
  // world positions.
  for (DisplayObject* o : world.everything()) out.push_back(o->hasRect() ? std::optional(o->rect()) : std::nullopt);
  return out;
}

}  // namespace

// The pass keeps what it learnt of the tree between frames; after any change a pass that starts
// afresh must find nothing to move.
TEST_F(Layout, AKeptLayoutFollowsEveryChangeOfTheTree) {
  DisplayObject& list = box(canvas, "list", {0, 0}, {300, 0});
  list.rect().anchorMin = list.rect().anchorMax = list.rect().pivot = {0, 1};
  auto& column = list.add<VerticalLayoutGroup>();
  column.spacing = 5;
  column.childControlWidth = column.childControlHeight = true;
  column.childForceExpandHeight = false;
  auto& fitter = list.add<ContentSizeFitter>();
  fitter.verticalFit = FitMode::PreferredSize;
  DisplayObject& other = box(canvas, "other", {400, 0}, {300, 600});
  // A second group to move a row into, so that two holders have to be laid out again by one
  // change.
  other.add<VerticalLayoutGroup>().childForceExpandHeight = false;
  std::vector<DisplayObject*> rows;
  for (int i = 0; i < 5; ++i) rows.push_back(&box(list, "row", {0, 0}, {1, 1}));
  // Heights of 40, 50, 60 and 70 for the first four rows, different enough that a wrong order or a
  // missed row moves something. The fifth gets its height from the label through a group of its
  // own.
  for (int i = 0; i < 4; ++i) element(*rows[static_cast<std::size_t>(i)], -1, 40.0f + 10.0f * static_cast<float>(i));
  auto& label = filling(*rows[4], "label").add<engine::Text>();
  label.text = "one two three";
  label.fontSize = 20;
  auto& row = rows[4]->add<HorizontalLayoutGroup>();
  row.childControlWidth = row.childControlHeight = true;
  // The first frame lets the world's own pass learn the tree; each change below then meets
  // something it has kept.
  t.frame();

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes build on one another and their order matters: the row destroyed is not used again,
  // the element destroyed on one row is added anew later, and the group goes last.
  const std::vector<Change> changes = {
      {"a row deactivated", [&] { rows[1]->setActive(false); }},
      {"the row activated again", [&] { rows[1]->setActive(true); }},
      {"a row added", [&] { element(box(list, "added", {0, 0}, {1, 1}), -1, 70); }},
      {"an element attached", [&] { element(rows[4]->addChild("icon"), 30, 30); }},
      {"an element destroyed", [&] { t.world.destroy(rows[3]->get<LayoutElement>()); }},
      {"a row destroyed", [&] { t.world.destroy(*rows[0]); }},
      {"a row moved first", [&] { rows[3]->setSiblingIndex(0); }},
      {"a row moved to another holder", [&] { rows[2]->setParent(&other, false); }},
      {"a rectangle removed", [&] { rows[1]->removeRect(); }},
      {"a rectangle added", [&] { rows[1]->addRect(); }},
      {"an element that stops counting", [&] { rows[3]->add<LayoutElement>().ignoreLayout = true; }},
      {"it counts again", [&] { rows[3]->get<LayoutElement>().ignoreLayout = false; }},
      {"a preferred size", [&] { rows[2]->get<LayoutElement>().preferredHeight = 90; }},
      {"a label's text", [&] { label.text = "one two three four five six"; }},
      {"the fitter turned off", [&] { fitter.verticalFit = FitMode::Unconstrained; }},
      {"the group destroyed", [&] { t.world.destroy(column); }},
  };
  for (const auto& change : changes) {
    change.make();
    t.frames(2);  // what is destroyed goes at the end of the first
    // Taken before the second pass, which writes into the same world.
    const auto kept = rectsOf(t.world);
    // A new system has nothing kept from earlier frames and works the whole tree out from scratch.
    // If it moves a rectangle, the world's own pass had missed the change.
    engine::UiSystem fresh;
    fresh.layout(t.world);
    EXPECT_EQ(rectsOf(t.world), kept) << change.what;
  }
}
