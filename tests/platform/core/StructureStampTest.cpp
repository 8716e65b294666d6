/*
 * Runs a list of small changes on a tree and compares the world's structure stamp before and after
 * each one. The first list changes the shape of the tree and must change the stamp every time; the
 * second touches only values and must leave it alone. The steps share the objects a and b and
 * build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Recorder.h"
#include "TestWorld.h"

using namespace enginetest;
using engine::DisplayObject;

// What keeps knowledge of the tree between frames relies on the stamp changing with every change
// of the tree's shape, and on it staying put otherwise (or nothing would be kept).
TEST(StructureStamp, ChangesWithTheShapeOfTheTreeAndOnlyWithIt) {
  Recorder::define();
  TestWorld t;
  engine::World& world = t.world;
  DisplayObject& root = world.createRoot("root");
  root.addRect();
  DisplayObject& a = root.addChild("a");
  DisplayObject& b = root.addChild("b");
  // Runs a frame first, so that the steps start from a world that has already been through one.
  t.frames();

  struct Step {
    const char* what;
    std::function<void()> make;
  };
  // Destroying counts twice: once when the object or component is destroyed, and again when the
  // next frame frees it. After b is freed no step may use it. The rectangle a got from its parent
  // is removed and then added again, and the second list needs it to be there.
  const std::vector<Step> changes = {
      {"a root made", [&] { world.createRoot("other"); }},
      {"a child made", [&] { a.addChild("c"); }},
      {"deactivated", [&] { b.setActive(false); }},
      {"activated", [&] { b.setActive(true); }},
      {"moved among its siblings", [&] { b.setSiblingIndex(0); }},
      {"moved to another parent", [&] { b.setParent(&a); }},
      {"made a root", [&] { b.setParent(nullptr); }},
      {"a component attached", [&] { a.add<Recorder>(); }},
      {"a component destroyed", [&] { world.destroy(a.get<Recorder>()); }},
      {"the destroyed component freed", [&] { t.frames(); }},
      {"an object destroyed", [&] { world.destroy(b); }},
      {"the destroyed object freed", [&] { t.frames(); }},
      {"a rectangle removed", [&] { a.removeRect(); }},
      {"a rectangle added", [&] { a.addRect(); }},
  };
  // The stamp is read anew for each step, so a change that leaves it alone cannot hide behind an
  // earlier one.
  for (const auto& change : changes) {
    const std::uint64_t before = world.structureStamp();
    change.make();
    EXPECT_NE(world.structureStamp(), before) << change.what;
  }

  // Nothing is waiting to be freed by now, so a plain frame has no reason to change the stamp.
  // Setting a active is a call without effect, since it already is.
  const std::vector<Step> others = {
      {"a frame", [&] { t.frames(); }},
      {"a rectangle written", [&] { a.rect().sizeDelta = {3, 4}; }},
      {"moved in space", [&] { a.setLocalPosition({1, 2, 3}); }},
      {"renamed", [&] { a.setName("renamed"); }},
      {"set active as it was", [&] { a.setActive(true); }},
  };
  for (const auto& step : others) {
    const std::uint64_t before = world.structureStamp();
    step.make();
    EXPECT_EQ(world.structureStamp(), before) << step.what;
  }

  // Even a world without objects differs, so knowledge kept under one world's stamp can't be taken
  // for another's.
  engine::World second;
  EXPECT_NE(second.structureStamp(), world.structureStamp()) << "no two worlds share a stamp";
}
