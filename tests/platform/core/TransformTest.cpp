/*
 * Checks the geometry of objects with worked numbers: rotations from angles, the placement kept
 * when an object changes parent, and the screen area of rectangles. Rotated and reparented results
 * are compared with a small tolerance, while rectangles use whole numbers and are compared
 * exactly. The last test covers access to things that aren't there, which has to throw a Failure.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "TestWorld.h"

using namespace enginetest;
using engine::Vector2;
using engine::Vector3;

namespace {
// Allows 0.001 on each axis for rounding in the rotations, and prints the value it got if that is
// exceeded.
void expectNear(Vector3 a, Vector3 b) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-3f))) << a.x << " " << a.y << " " << a.z;
}
}  // namespace

TEST(Euler, AppliesZThenXThenYAboutFixedAxes) {
  // 90 about z takes x to y; then 90 about x takes y to z; then 90 about y takes z to x.
  const auto q = engine::quaternionFromEuler({90, 90, 90});
  // Follows the x axis through all three turns, x to y to z to x, so it ends where it began.
  // Another order of the turns would leave it elsewhere.
  expectNear(q * Vector3(1, 0, 0), Vector3(1, 0, 0));
  expectNear(engine::quaternionFromEuler({0, 0, 90}) * Vector3(1, 0, 0), Vector3(0, 1, 0));
  const struct { Vector3 angles; } cases[] = {{{10, 20, 30}}, {{350, 200, 5}}, {{0, 270, 0}}, {{45, 0, 180}}};
  for (const auto& c : cases) {
    // Different angles can describe the same rotation, so the angles that come back are not
    // compared with those put in but turned into a rotation again.
    const Vector3 back = engine::eulerFromQuaternion(engine::quaternionFromEuler(c.angles));
    const auto q1 = engine::quaternionFromEuler(c.angles), q2 = engine::quaternionFromEuler(back);
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means
    // equal.
    EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-4f) << c.angles.x << " " << c.angles.y << " " << c.angles.z;
  }
}

TEST(Reparenting, KeepsTheWorldPlacement) {
  TestWorld t;
  auto& a = t.world.createRoot("A");
  a.setLocalPosition({10, 0, 0});
  a.setLocalEulerAngles({0, 0, 90});
  a.setLocalScale({2, 2, 2});
  auto& b = t.world.createRoot("B");
  b.setLocalPosition({1, 2, 3});
  const Vector3 before = b.position();
  // To stay at (1, 2, 3) under a parent at (10, 0, 0) that is turned by 90 about z and scaled by
  // 2, b gets the local position (1, 4.5, 1.5). Its local scale becomes 0.5, which is why the
  // world scale below is still 1.
  b.setParent(&a);
  expectNear(b.position(), before);
  expectNear(b.lossyScale(), Vector3(1, 1, 1));
  EXPECT_EQ(b.parent(), &a);
  // Refused because a would become a child of its own child.
  EXPECT_THROW(a.setParent(&b), engine::Failure);
  // With false the local values are kept instead of the world placement, so b jumps to where they
  // put it as a root.
  b.setParent(nullptr, false);
  expectNear(b.position(), b.localPosition());
}

TEST(Rectangles, StretchedPanelWithOffsetsLandsInsideItsParent) {
  TestWorld t;
  t.world.setScreenSize({1080, 1920});
  auto& canvas = t.world.createRoot("Canvas");
  // The values are anchorMin, anchorMax, pivot, anchoredPosition and sizeDelta. Anchors at both
  // corners with no extra size make the canvas fill the 1080 by 1920 screen.
  canvas.addRect({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto& panel = canvas.addChild("Panel");
  panel.rect().anchorMin = {0, 0};
  panel.rect().anchorMax = {1, 1};
  engine::setOffsetMin(panel.rect(), {25, 120});
  // The upper offsets count from the parent's upper right corner, so negative values go inwards:
  // 1080 - 25 = 1055 and 1920 - 80 = 1840.
  engine::setOffsetMax(panel.rect(), {-25, -80});
  const engine::Rect r = panel.worldRect();
  EXPECT_EQ(r.min, Vector2(25, 120));
  EXPECT_EQ(r.max, Vector2(1055, 1840));
  EXPECT_EQ(engine::offsetMin(panel.rect()), Vector2(25, 120));
  EXPECT_EQ(engine::offsetMax(panel.rect()), Vector2(-25, -80));
}

TEST(Rectangles, PivotAnchorsAndScaleGiveTheWorldCorners) {
  TestWorld t;
  t.world.setScreenSize({1000, 2000});
  auto& canvas = t.world.createRoot("Canvas");
  canvas.addRect({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {500, 1000}});
  canvas.setLocalScale({2, 2, 1});  // a canvas scaled to the screen
  auto& header = canvas.addChild("header");
  // Stretched over the full width and hung from the top edge, with a height of 100. In canvas
  // units that is 0 to 500 across and 900 to 1000 up, and the scale of 2 makes it 1000 wide from
  // 1800 to 2000.
  header.rect() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}};
  EXPECT_EQ(header.worldRect(), (engine::Rect{{0, 1800}, {1000, 2000}}));
  // Moving a rectangle by its local position is written back to its anchored position, so the two
  // ways of placing it agree.
  header.setLocalPosition(header.localPosition() + Vector3(0, -50, 0));
  EXPECT_EQ(header.rect().anchoredPosition, Vector2(0, -50));
  EXPECT_THROW(t.world.createRoot("Plain").rect(), engine::Failure);
}

TEST(Hierarchy, MissingChildrenAndComponentsAreFailuresNotCrashes) {
  TestWorld t;
  auto& a = t.world.createRoot("A");
  EXPECT_THROW(a.child(0), engine::Failure);
  EXPECT_THROW(a.get<engine::Component>(), engine::Failure);
  EXPECT_THROW(t.world.require("nobody"), engine::Failure);
  // An empty reference throws when it is followed, like the missing child, component and object
  // above.
  engine::ObjectRef none;
  EXPECT_THROW(none->name(), engine::Failure);
}
