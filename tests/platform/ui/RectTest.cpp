/*
 * Sets anchors, pivots, offsets, turns and scales on objects under a canvas, runs a frame and
 * compares the world rectangles that result. World y grows upwards, so a rectangle's min is its
 * lower left corner.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"

using namespace uitest;

namespace {

void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3) << what;
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3) << what;
  EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3) << what;
  EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3) << what;
}

}  // namespace

TEST(Rectangles, StretchedPanelWithOffsetsLandsInsideAScaledCanvas) {
  UiWorld t({540, 960});  // half the reference size: the canvas scales by 0.5
  DisplayObject& canvas = t.canvas();
  DisplayObject& body = filling(canvas, "body");
  DisplayObject& panel = body.addChild("Noty");
  panel.rect() = RectTransform{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  // Offsets are in canvas units and halve on this screen: the left edge is 25 * 0.5 = 12.5 and the
  // top 960 - 80 * 0.5 = 920. Setting the second offset must leave the first as it was, which the
  // last two checks confirm.
  engine::setOffsetMin(panel.rect(), {25, 120});
  engine::setOffsetMax(panel.rect(), {-25, -80});
  t.frame();
  expectRect(canvas.worldRect(), {{0, 0}, {540, 960}}, "canvas covers the screen");
  expectRect(panel.worldRect(), {{12.5f, 60}, {527.5f, 920}}, "panel inset in canvas units");
  EXPECT_EQ(engine::offsetMin(panel.rect()), Vector2(25, 120));
  EXPECT_EQ(engine::offsetMax(panel.rect()), Vector2(-25, -80));
}

TEST(Rectangles, AnchorsPivotAndPositionPlaceAChild) {
  // Each rect gives lower anchor, upper anchor, pivot, position and size, the size being added to
  // the span between the anchors. The strip spans 1000, so -40 makes it 960 wide, and its middle
  // pivot puts it at 20 to 980.
  const struct {
    const char* what;
    RectTransform rect;
    Rect expected;
  } cases[] = {
      {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}}, {{450, 950}, {550, 1050}}},
      {"top-left corner", {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 50}}, {{10, 1930}, {210, 1980}}},
      {"strip along the top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-40, 100}}, {{20, 1900}, {980, 2000}}},
      {"bottom-right corner", {{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}}, {{945, 5}, {995, 55}}},
      {"pivot off centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 40}}, {{500, 1000}, {600, 1040}}},
  };
  for (const auto& c : cases) {
    UiWorld t({1000, 2000});
    DisplayObject& canvas = t.canvas();
    // A reference equal to the screen keeps the scale at 1, so the expected numbers are plain
    // canvas units.
    canvas.get<engine::Canvas>().referenceResolution = {1000, 2000};
    DisplayObject& child = canvas.addChild("child");
    child.rect() = c.rect;
    t.frame();
    expectRect(child.worldRect(), c.expected, c.what);
  }
}

TEST(Rectangles, WorldCornersFollowRotationAndScale) {
  UiWorld t;
  DisplayObject& canvas = t.canvas();
  DisplayObject& o = box(canvas, "o", {100, 100}, {200, 100});
  // The object turns and stretches about its pivot, so the pivot goes to the centre and the
  // position has to follow it.
  o.rect().pivot = {0.5f, 0.5f};
  o.rect().anchoredPosition = {200, 150};  // centre stays at (200, 150)
  o.setLocalEulerAngles({0, 0, 90});
  // The stretch acts along the object's own x, before the turn; the other way round the result
  // would be 200 by 200.
  o.setLocalScale({2, 1, 1});
  t.frame();
  // 400 wide by 100 high about the centre, then turned a quarter: 100 wide, 400 high.
  expectRect(o.worldRect(), {{150, -50}, {250, 350}}, "turned and stretched");
}
