/*
 * Checks routines against the world's frame counter: when they resume, how they fail and how they
 * stop. The timer notes the frame number at each step, so waits can be compared as exact frames.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "TestWorld.h"

using namespace enginetest;

namespace {

struct Timer : engine::Component {
  std::vector<std::uint64_t> wokeAt;
  engine::Routine waitThenNote(double seconds) {
    wokeAt.push_back(world().frameCount());
    co_await engine::waitSeconds(seconds);
    wokeAt.push_back(world().frameCount());
  }
  engine::Routine failing() {
    // Waiting first moves the failure into a later frame, where the world resumes the routine,
    // instead of into startRoutine().
    co_await engine::nextFrame();
    throw engine::Failure("routine broke");
  }
  engine::Routine forever() {
    for (;;) {
      wokeAt.push_back(world().frameCount());
      co_await engine::nextFrame();
    }
  }
};

class Routines : public ::testing::Test {
 protected:
  TestWorld t;
  Timer& timer = t.world.createRoot("T").add<Timer>();
};

}  // namespace

TEST_F(Routines, FirstStepRunsAtOnceThenWaitsOnTheVirtualClock) {
  t.frames();  // frame 1
  timer.startRoutine(timer.waitThenNote(3.0));
  ASSERT_EQ(timer.wokeAt, (std::vector<std::uint64_t>{1}));
  t.frames(179);  // frames 2..180: 179/60 s have passed
  // 179/60 is about 2.98 s, just short of the 3 s asked for.
  EXPECT_EQ(timer.wokeAt.size(), 1u);
  t.frames();  // frame 181: 3 s after the start
  EXPECT_EQ(timer.wokeAt, (std::vector<std::uint64_t>{1, 181}));
  EXPECT_EQ(timer.routineCount(), 0u);
}

TEST_F(Routines, AFailedStepEndsThatRoutineOnlyAndIsLogged) {
  timer.startRoutine(timer.failing());
  timer.startRoutine(timer.forever());
  t.frames(3);
  EXPECT_EQ(timer.routineCount(), 1u);
  // One note at the start and one in each of three frames make 4, so the failing routine beside it
  // cost no step.
  EXPECT_EQ(timer.wokeAt.size(), 4u);
  EXPECT_EQ(logLines().front(), "Failure in Timer on 'T' routine: routine broke");
}

TEST_F(Routines, RoutinesEndWithTheirComponent) {
  timer.startRoutine(timer.forever());
  // Leaves the routine waiting for a next frame, so there is something to resume when its
  // component goes.
  t.frames(2);
  t.world.destroy(timer.object());
  t.frames(2);  // must not resume a routine of a freed component
  EXPECT_TRUE(t.world.roots().empty());
}
