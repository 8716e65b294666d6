// When a loop that waits between frames must run the next one: what keeps the world awake and
// what it sleeps until, on the virtual clock.
#include <gtest/gtest.h>

#include "TestWorld.h"

using namespace enginetest;

namespace {

// Each routine raises woke once, after its last wait, so woke counts finished routines and not the
// frames they took.
struct Waiter : engine::Component {
  int woke = 0;
  engine::Routine afterSeconds(double s) {
    co_await engine::waitSeconds(s);
    ++woke;
  }
  engine::Routine nextFrames(int n) {
    for (int i = 0; i < n; ++i) co_await engine::nextFrame();
    ++woke;
  }
  engine::Routine atEndOfFrame() {
    co_await engine::endOfFrame();
    ++woke;
  }
};

// The world asks this at every nextFrameDue() call, so flipping busy shows at once, with no frame
// run in between.
struct Busy : engine::FrameSystem {
  bool busy = false;
  bool wantsNextFrame(const engine::World&) const override { return busy; }
};

class FrameDue : public ::testing::Test {
 protected:
  // The fixture adds its waiter before this runs, and a pending set-up alone makes a frame due;
  // without this frame no test would start from a settled world.
  void SetUp() override { t.frames(); }  // the waiter's set-up
  // An empty optional equals no number, so a world with nothing to wait for gives false here.
  bool dueNow() const { return t.world.nextFrameDue() == t.world.time(); }
  // As a window loop does: sleeps until the due time, then runs a frame of its own length.
  void sleepUntilDue() {
    // Needs a due time: the optional is dereferenced unchecked, so call this only while something
    // is waiting.
    t.world.passIdleTime(*t.world.nextFrameDue() - t.world.time());
    t.frames();
  }
  TestWorld t;
  // Must stay below t, since members are initialised in the order they are declared and this one
  // uses the world.
  Waiter& waiter = t.world.createRoot("W").add<Waiter>();
};

}  // namespace

TEST_F(FrameDue, ASettledWorldWaitsForInputOnly) {
  EXPECT_EQ(t.world.nextFrameDue(), std::nullopt);
  t.world.createRoot("Late").add<Waiter>();
  EXPECT_TRUE(dueNow()) << "a set-up is waiting";
  t.frames();
  EXPECT_EQ(t.world.nextFrameDue(), std::nullopt);
  engine::DisplayObject& off = t.world.createRoot("Off");
  off.setActive(false);
  off.add<Waiter>();
  EXPECT_EQ(t.world.nextFrameDue(), std::nullopt) << "an inactive object's set-up waits for it, not the loop";
}

TEST_F(FrameDue, RoutinesWaitingForAFrameKeepItAwakeWhileTheyRun) {
  waiter.startRoutine(waiter.nextFrames(3));
  for (int i = 0; i < 3; ++i) {
    // Starting the routine already ran it to its first wait, so three frames resume it three times
    // and the third ends it.
    EXPECT_TRUE(dueNow());
    t.frames();
  }
  EXPECT_EQ(waiter.woke, 1);
  EXPECT_EQ(t.world.nextFrameDue(), std::nullopt);
  waiter.startRoutine(waiter.atEndOfFrame());
  EXPECT_TRUE(dueNow());
  t.frames();
  EXPECT_EQ(waiter.woke, 2);
  EXPECT_EQ(t.world.nextFrameDue(), std::nullopt);
}

TEST_F(FrameDue, TheEarliestRoutineWaitingForSecondsSetsTheWakeAndIdleTimeCounts) {
  const double start = t.world.time();
  waiter.startRoutine(waiter.afterSeconds(5));
  waiter.startRoutine(waiter.afterSeconds(2));
  EXPECT_DOUBLE_EQ(*t.world.nextFrameDue(), start + 2);
  sleepUntilDue();
  EXPECT_EQ(waiter.woke, 1);
  EXPECT_FLOAT_EQ(t.world.deltaTime(), 1.0f / 60) << "the sleep is no part of the frame's own time";
  // Due times are fixed points on the clock: the five-second wait still ends at start + 5,
  // although the clock has moved on since.
  EXPECT_DOUBLE_EQ(*t.world.nextFrameDue(), start + 5);
  sleepUntilDue();
  EXPECT_EQ(waiter.woke, 2);
  EXPECT_EQ(t.world.nextFrameDue(), std::nullopt);
}

TEST_F(FrameDue, ARequestLastsUntilTheNextFrame) {
  const double start = t.world.time();
  waiter.startRoutine(waiter.afterSeconds(4));
  t.world.requestFrameIn(1.5);
  t.world.requestFrameIn(3);
  // Three times compete here, 1.5 and 3 from the requests and 4 from the routine; a later request
  // does not push back an earlier one.
  EXPECT_DOUBLE_EQ(*t.world.nextFrameDue(), start + 1.5) << "the earliest of requests and routines";
  t.world.requestFrameIn(-1);
  EXPECT_TRUE(dueNow()) << "a time gone by is now";
  t.frames();
  EXPECT_DOUBLE_EQ(*t.world.nextFrameDue(), start + 4) << "requests are for one frame";
  t.world.requestFrame();
  EXPECT_TRUE(dueNow());
}

TEST_F(FrameDue, AStageLoadOrAFrameSystemAtWorkIsDueAtOnce) {
  t.assets.stages["next"] = "<stage><object name=\"N\"/></stage>";
  t.world.loadStage("next");
  EXPECT_TRUE(dueNow());
  t.frames();
  EXPECT_EQ(t.world.nextFrameDue(), std::nullopt);
  Busy busy;
  t.world.addSystem(&busy);
  busy.busy = true;
  EXPECT_TRUE(dueNow());
  busy.busy = false;
  EXPECT_EQ(t.world.nextFrameDue(), std::nullopt);
  // The world holds the address of a local and t outlives it, so the system is taken out before
  // busy goes.
  t.world.removeSystem(&busy);
}

TEST_F(FrameDue, WhatWaitsBehindAScreenInFrontWantsNoFrame) {
  waiter.startRoutine(waiter.nextFrames(5));
  engine::DisplayObject& front = t.world.createRoot("Front");
  t.world.setFront(&front);
  // The five-frame routine would make a frame due by itself, but it stands behind the front, which
  // has nothing to do yet.
  EXPECT_EQ(t.world.nextFrameDue(), std::nullopt);
  Waiter& inFront = front.add<Waiter>();
  EXPECT_TRUE(dueNow()) << "the front's own set-up";
  t.frames();
  inFront.startRoutine(inFront.afterSeconds(1));
  EXPECT_DOUBLE_EQ(*t.world.nextFrameDue(), t.world.time() + 1);
  t.world.setFront(nullptr);
  // No frame resumed the waiter's routine while the front was up, so it is still at its first
  // wait.
  EXPECT_TRUE(dueNow()) << "the app's routine goes on";
}
