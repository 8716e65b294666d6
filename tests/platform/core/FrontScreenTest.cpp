// A screen in front of the app: while it is there only its own components run; the rest of the
// world waits as it is and goes on when it has gone.
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "TestWorld.h"
#include "platform/core/Routine.h"

namespace {

using enginetest::journal;
using enginetest::Recorder;

int count(const std::string& entry) { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }

// Counts the frames in which its routine ran.
class Waiter : public engine::Component {
 public:
  int steps = 0;
  void setUp() override { startRoutine(wait()); }
  engine::Routine wait() {
    for (;;) {
      ++steps;
      co_await engine::nextFrame();
    }
  }
};

}  // namespace

TEST(FrontScreen, OnlyTheFrontRunsWhileItIsThereAndTheRestGoesOnAfter) {
  enginetest::TestWorld t;
  journal.clear();
  engine::DisplayObject& app = t.world.createRoot("App");
  app.add<Recorder>().label = "app";
  auto& waiter = app.add<Waiter>();
  t.frames(2);
  const int stepsBefore = waiter.steps;
  ASSERT_GT(stepsBefore, 0);

  engine::DisplayObject& front = t.world.createRoot("Front");
  front.add<Recorder>().label = "front";
  engine::DisplayObject& late = t.world.createRoot("Late");  // made meanwhile, outside the front
  late.add<Recorder>().label = "late";
  t.world.setFront(&front);
  journal.clear();
  t.frames(3);
  EXPECT_EQ(count("front:setUp"), 1);
  EXPECT_EQ(count("front:tick"), 3);
  EXPECT_EQ(count("front:lateTick"), 3);
  EXPECT_EQ(count("app:tick") + count("app:lateTick"), 0);
  EXPECT_EQ(count("late:setUp"), 0) << "its set-up waits too";
  EXPECT_EQ(waiter.steps, stepsBefore) << "routines wait";
  const double timeBefore = t.world.time();

  t.world.destroy(front);
  t.frames(1);  // the front goes at the end of this frame: it still stands in it
  EXPECT_EQ(count("app:tick"), 0);
  EXPECT_GT(t.world.time(), timeBefore) << "time went on all along";
  t.frames(1);
  EXPECT_EQ(t.world.front(), nullptr);
  EXPECT_EQ(count("app:tick"), 1);
  EXPECT_EQ(count("late:setUp"), 1);
  EXPECT_EQ(waiter.steps, stepsBefore + 1);
}
