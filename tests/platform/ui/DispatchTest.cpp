/*
 * Plays touches and mouse states through a small interface and checks which control answers. A
 * press goes to the topmost target under the pointer and climbs from there to a button or trigger,
 * which then gets the release wherever it happens. Moving past the drag threshold hands the
 * gesture to a scroll view or a trigger with drag entries, if there is one, and the click is then
 * lost. The fixture's buttons write their names to one shared list, so the order of clicks can be
 * read from it.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace uitest;
using engine::Button;
using engine::EventTrigger;
using engine::Image;
using engine::ScrollRect;

namespace {

// A world with one canvas, and helpers that build the controls the tests press. Positions in the
// helpers are in the parent's units, while touches are in screen pixels.
class Dispatch : public ::testing::Test {
 protected:
  Dispatch() : canvas(t.canvas()) {}

  // A button with an image, counting its clicks under its name.
  Button& button(DisplayObject& parent, const std::string& name, Vector2 lowerLeft, Vector2 size) {
    DisplayObject& o = box(parent, name, lowerLeft, size);
    o.add<Image>();
    auto& b = o.add<Button>();
    // The name is captured by value because the listener outlives this call; clicks belongs to the
    // fixture and is reached through this.
    b.onClick.addListener([this, name] { clicks.push_back(name); });
    return b;
  }

  // A child hanging from the top-left corner of its parent, its lower-left corner at offset.
  static DisplayObject& hanging(DisplayObject& o, Vector2 offset) {
    // An offset of minus the child's own height therefore sets its top edge flush with the
    // parent's: 100 tall at -100 fills the uppermost 100 units.
    o.rect().anchorMin = o.rect().anchorMax = {0, 1};
    o.rect().anchoredPosition = offset;
    return o;
  }

  // A vertical scroll view of 400 by 400 at (0, 0) whose 400 by 1000 content hangs from its top.
  ScrollRect& scrollView(DisplayObject& parent, const std::string& name) {
    DisplayObject& view = box(parent, name, {0, 0}, {400, 400});
    view.add<Image>();
    view.add<engine::Mask>();
    DisplayObject& content = box(view, name + " content", {0, 0}, {400, 1000});
    // With the pivot at the top-left as well, an anchored position of 0 is the top of the content,
    // and scrolling on raises y, up to 1000 - 400 = 600.
    content.rect().anchorMin = content.rect().anchorMax = content.rect().pivot = {0, 1};
    auto& s = view.add<ScrollRect>();
    s.content = content.ref();
    s.horizontal = false;
    return s;
  }

  // Has to stay above canvas, which the constructor binds to an object of this world: members are
  // initialised in the order of their declaration.
  UiWorld t;
  DisplayObject& canvas;
  std::vector<std::string> clicks;
};

}  // namespace

TEST_F(Dispatch, ATapClicksOnceAndStageListenersOutliveRemoveAll) {
  Button& b = button(canvas, "ok", {100, 100}, {200, 100});
  int fromFile = 0;
  b.onClick.addFileListener([&] { ++fromFile; });
  t.tap({200, 150});
  // Idle frames after the tap would show a click that is reported again.
  t.frames(3);
  EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
  b.onClick.removeAllListeners();
  // Only the listener added through addFileListener is left to hear this one, taking fromFile from
  // 1 to 2.
  t.tap({200, 150});
  EXPECT_EQ(clicks.size(), 1u) << "the code listener is gone";
  EXPECT_EQ(fromFile, 2) << "the stage file's listener stays";
  b.interactable = false;
  t.tap({200, 150});
  EXPECT_EQ(fromFile, 2);
}

TEST_F(Dispatch, TheMouseDrivesTheSamePointer) {
  button(canvas, "ok", {100, 100}, {200, 100});
  t.raw.hasMouse = true;
  t.raw.mousePosition = {150, 120};
  t.raw.mouseButton = true;
  // One frame has to see the button down and the next one up, since the click comes from the
  // change between them.
  t.frame();
  t.raw.mouseButton = false;
  t.frame();
  EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
}

TEST_F(Dispatch, ThePressGoesToTheTopmostTargetAndBubblesToItsButton) {
  button(canvas, "under", {0, 0}, {300, 300});
  Button& over = button(canvas, "over", {100, 100}, {100, 100});
  // The label covers the lowest 30 units of the button, y 100 to 130, so the tap at (150, 110)
  // lands on the label and the one at (150, 150) would not.
  auto& label = box(over.object(), "label", {0, 0}, {100, 30}).add<engine::Text>();
  t.tap({150, 110});
  EXPECT_EQ(clicks, std::vector<std::string>{"over"}) << "a press on the label clicks the button it sits on";
  // Three things are taken away: the image and the label no longer catch the pointer, and the
  // button component goes.
  over.object().get<Image>().raycastTarget = false;
  label.raycastTarget = false;
  over.object().get<Button>().destroy();
  // Lets the destruction take effect before the next tap.
  t.frame();
  t.tap({150, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under"})) << "nothing on top counts any more";
  button(canvas, "hidden", {100, 100}, {100, 100}).object().setActive(false);
  t.tap({150, 150});
  EXPECT_EQ(clicks.back(), "under") << "inactive objects are not hit";
}

// The press on the pad ties the pointer to it, so the pad hears the release at x = 550 although
// another button lies there, and that button makes no click of it.
TEST_F(Dispatch, UpGoesToThePressedControlWhereverThePointerIs) {
  DisplayObject& pad = box(canvas, "pad", {0, 0}, {100, 100});
  auto& trigger = pad.add<EventTrigger>();
  std::vector<std::string> events;
  trigger.onPointerDown.addListener([&](Vector2 p) { events.push_back("down " + std::to_string(int(p.x))); });
  trigger.onPointerUp.addListener([&](Vector2 p) { events.push_back("up " + std::to_string(int(p.x))); });
  button(canvas, "elsewhere", {500, 0}, {100, 100});
  t.touch({50, 50});
  t.moveTo({300, 50});
  t.moveTo({550, 50});
  t.lift();
  EXPECT_EQ(events, (std::vector<std::string>{"down 50", "up 550"}));
  EXPECT_TRUE(clicks.empty()) << "released over another button, pressed elsewhere";
}

TEST_F(Dispatch, ClickNeedsUpOnTheSameButton) {
  button(canvas, "a", {0, 0}, {100, 100});
  button(canvas, "b", {200, 0}, {100, 100});
  t.touch({50, 50});
  t.moveTo({250, 50});
  t.lift();
  EXPECT_TRUE(clicks.empty());
  t.touch({50, 50});
  // 30 units is well past the threshold, but with no scroll view or drag trigger above the button
  // the gesture stays a press, and the release at 80 is still on it.
  t.moveTo({80, 50});  // wanders past the threshold, but nothing here drags
  t.lift();
  EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

TEST_F(Dispatch, AButtonLooksPressedWhileThePressWouldClickIt) {
  Button& b = button(canvas, "ok", {0, 0}, {100, 100});
  Image& face = b.object().get<Image>();
  face.color = {1, 0.5f, 0, 1};
  auto& label = box(b.object(), "label", {0, 0}, {100, 30}).add<engine::Text>();
  label.color = {1, 1, 1, 1};
  // Pressed colours are the normal ones times 0.72 with alpha left alone: 1 becomes 0.72 and 0.5
  // becomes 0.36. The label inside the button darkens along with its face.
  const engine::Color faceDown{0.72f, 0.36f, 0, 1}, labelDown{0.72f, 0.72f, 0.72f, 1};
  const struct {
    const char* moves;
    std::vector<Vector2> path;  // after the down at (50, 50)
    std::vector<bool> pressed;  // after the down and after each step
    bool clicks;
  } cases[] = {
      {"tap", {}, {true}, true},
      {"slides off and back", {{300, 50}, {60, 50}}, {true, false, true}, true},
      {"slides off and lifts there", {{300, 50}}, {true, false}, false},
  };
  for (const auto& c : cases) {
    // The list is shared by the cases, so it is emptied for each to count its own clicks.
    clicks.clear();
    t.touch({50, 50});
    for (std::size_t step = 0; step < c.pressed.size(); ++step) {
      // Step 0 looks at the state right after the touch; step n follows the move to path[n - 1],
      // so pressed holds one entry more than path.
      if (step > 0) t.moveTo(c.path[step - 1]);
      EXPECT_EQ(face.color == faceDown, c.pressed[step]) << c.moves << ", step " << step;
      EXPECT_EQ(label.color == labelDown, c.pressed[step]) << c.moves << ", step " << step;
    }
    t.lift();
    EXPECT_EQ(face.color, (engine::Color{1, 0.5f, 0, 1})) << c.moves << ": released, the colours are back";
    EXPECT_EQ(label.color, (engine::Color{1, 1, 1, 1})) << c.moves;
    EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u) << c.moves;
  }
  b.interactable = false;
  t.touch({50, 50});
  EXPECT_EQ(face.color, (engine::Color{1, 0.5f, 0, 1})) << "a button that takes no clicks does not look pressed";
  t.lift();
}

TEST_F(Dispatch, ASeeThroughButtonFillsWhilePressedAndColoursChangedMeanwhileStay) {
  Button& b = button(canvas, "entry", {0, 0}, {200, 100});
  // Darkening a colour with alpha 0 would show nothing, which is why such a button takes
  // pressedFill as its colour instead.
  b.object().get<Image>().color = {0, 0, 0, 0};
  Button& inner = button(b.object(), "inner", {150, 0}, {50, 50});
  // Covers the point (50, 50), so the press lands on the picture and climbs to the entry, while
  // the inner button starts at x = 150 and is not involved.
  auto& picture = box(b.object(), "picture", {0, 0}, {100, 100}).add<Image>();
  t.touch({50, 50});
  EXPECT_EQ(b.object().get<Image>().color, b.pressedFill);
  EXPECT_EQ(inner.object().get<Image>().color, engine::kWhite) << "another button shows only its own presses";
  // On release a colour is put back only where it is still the pressed one; restoring it blindly
  // would undo this change.
  picture.color = {0, 0, 1, 1};  // say, the theme repaints it
  t.lift();
  EXPECT_EQ(b.object().get<Image>().color, (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(picture.color, (engine::Color{0, 0, 1, 1}));
}

TEST_F(Dispatch, ADragScrollsAndIsNoClick) {
  ScrollRect& s = scrollView(canvas, "list");
  // Hung at the top of the list, the entry covers y 300 to 400, with the touch in its middle.
  hanging(button(*s.content, "entry", {0, 0}, {400, 100}).object(), {0, -100});
  t.touch({200, 350});
  EXPECT_TRUE(s.content->child(0).get<Button>().showsPressed());
  // Ten moves of 12. The first already passes the threshold, and the content ends up moved by the
  // full 120, with nothing held back for the threshold.
  for (int i = 1; i <= 10; ++i) t.moveTo({200, 350.0f + 12.0f * static_cast<float>(i)});
  EXPECT_FALSE(s.content->child(0).get<Button>().showsPressed()) << "a scroll is no press of the entry";
  EXPECT_NEAR(s.content->rect().anchoredPosition.y, 120, 1e-3) << "the content follows the finger up";
  t.lift();
  EXPECT_TRUE(clicks.empty());
  t.frames(30);
  EXPECT_GT(s.content->rect().anchoredPosition.y, 130) << "and glides on after the release";
  // A normalised y of 1 is the top. It brings the entry back under the point that is tapped next.
  s.setNormalizedPosition({0, 1});
  t.tap({200, 350});
  EXPECT_EQ(clicks, std::vector<std::string>{"entry"}) << "back at the top a tap clicks";
}

TEST_F(Dispatch, TheDragThresholdIsInReferenceUnits) {
  UiWorld half({540, 960});  // canvas scale 0.5: 10 reference units are 5 pixels
  DisplayObject& c = half.canvas();
  DisplayObject& view = box(c, "view", {0, 0}, {400, 400});
  view.add<Image>();
  DisplayObject& content = box(view, "content", {0, 0}, {400, 1000});
  auto& s = view.add<ScrollRect>();
  s.content = content.ref();
  // No limits and no glide, so the position after the drag is exactly the distance dragged.
  s.movementType = engine::MovementType::Unrestricted;
  s.inertia = false;
  half.drag({100, 100}, {0, 4}, 2);
  EXPECT_EQ(content.rect().anchoredPosition.y, 0) << "4 pixels stay a press";
  // The drag is spread over two steps of 3 pixels. The first is still a press; the second reaches
  // 6, past the 5 allowed, and the content then moves by the whole way from the press: 6 / 0.5 =
  // 12 units.
  half.drag({100, 100}, {0, 6}, 2);
  EXPECT_NEAR(content.rect().anchoredPosition.y, 12, 1e-3) << "6 pixels are a drag: the canvas runs from there";
}

TEST_F(Dispatch, ADragGoesToTheNearestViewThatScrollsThatWay) {
  ScrollRect& outer = scrollView(canvas, "page");
  DisplayObject& row = hanging(box(*outer.content, "row", {0, 0}, {400, 200}), {0, -200});
  row.add<Image>();
  // 1600 units wider than the row, so there is room to scroll sideways.
  DisplayObject& strip = box(row, "strip", {0, 0}, {2000, 200});
  auto& inner = row.add<ScrollRect>();
  inner.content = strip.ref();
  inner.vertical = false;
  const Vector2 onRow = centreOf(row);
  t.drag(onRow, {-100, 5});
  EXPECT_LT(strip.rect().anchoredPosition.x, -50) << "sideways: the row";
  EXPECT_EQ(outer.content->rect().anchoredPosition.y, 0);
  // Lets the glide of the strip run out before the next drag.
  t.frames(120);
  // The row is nearer but does not scroll vertically, so the drag passes on to the page around it.
  t.drag(onRow, {5, 100});
  EXPECT_GT(outer.content->rect().anchoredPosition.y, 50) << "upwards: the page";
}

TEST_F(Dispatch, APressOutsideAMaskHitsNoneOfItsChildren) {
  DisplayObject& window = box(canvas, "window", {0, 0}, {100, 100});
  window.add<engine::Mask>();
  button(window, "wide", {0, 0}, {300, 300});
  // Inside the button's 300 by 300 but outside the window's 100 by 100.
  t.tap({250, 250});
  EXPECT_TRUE(clicks.empty());
  t.tap({50, 50});
  EXPECT_EQ(clicks, std::vector<std::string>{"wide"});
}

TEST_F(Dispatch, HitsFollowTheTurnedShapeNotItsBoundingBox) {
  Button& b = button(canvas, "diamond", {0, 0}, {100, 100});
  auto& r = b.object().rect();
  // The pivot goes to the middle so that the square turns about (500, 500) and not about its
  // corner.
  r.pivot = {0.5f, 0.5f};
  r.anchoredPosition = {500, 500};
  b.object().setLocalEulerAngles({0, 0, 45});
  // 44 left and 44 down of the centre adds up to 88, more than the 70.7 that bounds the diamond.
  t.tap({456, 456});  // inside the bounding box, outside the diamond
  EXPECT_TRUE(clicks.empty());
  // 60 above the centre, which the square would not reach without the turn, as its edge lies at
  // 50.
  t.tap({500, 560});  // the top point reaches 70.7 above the centre
  EXPECT_EQ(clicks, std::vector<std::string>{"diamond"});
}

TEST_F(Dispatch, AnEventTriggerWithDragEntriesTakesTheDrag) {
  ScrollRect& s = scrollView(canvas, "list");
  DisplayObject& picture = hanging(box(*s.content, "picture", {0, 0}, {400, 300}), {0, -300});
  picture.add<Image>();
  auto& trigger = picture.add<EventTrigger>();
  std::vector<std::string> events;
  trigger.onBeginDrag.addListener([&](Vector2 p) { events.push_back("begin " + std::to_string(int(p.y))); });
  trigger.onDrag.addListener([&](Vector2 p) { events.push_back("drag " + std::to_string(int(p.y))); });
  trigger.onEndDrag.addListener([&](Vector2 p) { events.push_back("end " + std::to_string(int(p.y))); });
  // Two steps of 20. The first crosses the threshold and reports the beginning and a drag at the
  // same place; the release reports the last place again.
  t.drag({200, 300}, {0, 40}, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"begin 320", "drag 320", "drag 340", "end 340"}));
  EXPECT_EQ(s.content->rect().anchoredPosition.y, 0) << "the list did not move";
}
