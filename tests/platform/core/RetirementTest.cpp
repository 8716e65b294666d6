/*
 * Checks how components leave a world: by destruction, by a stage change, or when the world itself
 * is torn down. A component notes in the journal how many routines it still had when destroyed()
 * came, so a single entry with 0 proves both that routines stopped first and that the call came
 * once. Some tests also make new objects from within destroyed(), while the world is busy removing
 * others.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Recorder.h"
#include "TestWorld.h"

using namespace enginetest;

namespace {

// Notes in the journal how many routines it still had when destroyed() came, and runs a chosen
// action there.
struct Leaver : engine::Component {
  static constexpr const char* kTypeName = "Leaver";
  std::function<void(Leaver&)> onDestroyed;
  int steps = 0;
  engine::Routine forever() {
    for (;;) {
      ++steps;
      co_await engine::nextFrame();
    }
  }
  // The entry is written before the chosen action, so whatever that action creates or destroys
  // comes after it in the journal.
  void destroyed() override {
    journal.push_back("destroyed with " + std::to_string(routineCount()) + " routines");
    if (onDestroyed) onDestroyed(*this);
  }
};

class Retirement : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::define();
    journal.clear();
  }
  // Held by pointer so that a test can end the world with reset() and still read the journal
  // afterwards.
  std::unique_ptr<TestWorld> t = std::make_unique<TestWorld>();
};

}  // namespace

TEST_F(Retirement, EveryWayOutStopsTheRoutinesFirstAndCallsDestroyedOnce) {
  const struct {
    const char* way;
    std::function<void(TestWorld&, Leaver&)> leave;
  } ways[] = {
      {"destroy the object", [](TestWorld& w, Leaver& l) { w.world.destroy(l.object()); }},
      {"destroy the component", [](TestWorld&, Leaver& l) { l.destroy(); }},
      {"destroy both in one frame",
       [](TestWorld& w, Leaver& l) {
         // Both requests reach the same component in one frame, so it could be retired twice; the
         // single journal entry below rules that out.
         l.destroy();
         w.world.destroy(l.object());
       }},
      {"destroy the parent and the object",
       [](TestWorld& w, Leaver& l) {
         // The object is asked to go first and its parent second, so the child is reached once by
         // itself and once through the parent.
         w.world.destroy(l.object());
         w.world.destroy(*l.object().parent());
       }},
      {"change the stage", [](TestWorld& w, Leaver&) { w.world.loadStage("next"); }},
  };
  for (const auto& c : ways) {
    journal.clear();
    // A fresh world for each way keeps one way's leftovers out of the next one's journal.
    TestWorld w;
    w.assets.stages["next"] = "<stage/>";
    auto& leaver = w.world.createRoot("Parent").addChild("L").add<Leaver>();
    leaver.startRoutine(leaver.forever());
    w.frames();
    const engine::Weak<Leaver> weak(&leaver);
    c.leave(w, leaver);
    w.frames(2);
    EXPECT_FALSE(weak) << c.way;
    EXPECT_EQ(journal, std::vector<std::string>{"destroyed with 0 routines"}) << c.way;
  }
}

TEST_F(Retirement, TeardownStopsRoutinesAndCallsDestroyedOnEveryCreatedComponent) {
  auto& leaver = t->world.createRoot("L").add<Leaver>();
  leaver.startRoutine(leaver.forever());
  auto& inactive = t->world.createRoot("Off");
  inactive.setActive(false);
  inactive.add<Recorder>();
  t->frames();
  t.reset();
  // The recorder leaves no entry: its object was inactive from the start, so it was never created
  // and gets no destroyed() either.
  EXPECT_EQ(journal, std::vector<std::string>{"destroyed with 0 routines"});
}

// Making roots while the world goes grows the list of roots being walked: this must neither touch
// freed memory nor leave the new components without their destroyed().
TEST_F(Retirement, RootsMadeByDestroyedDuringTeardownAreRetiredInTurn) {
  auto& leaver = t->world.createRoot("L").add<Leaver>();
  engine::ObjectRef other = t->world.createRoot("Other").ref();
  std::string otherName;
  leaver.onDestroyed = [&](Leaver& l) {
    // "Other" is a root of the same world, and its name must still be readable while this one is
    // being retired.
    if (other) otherName = other->name();  // not freed yet
    // Adding 64 roots at once makes it likely that the list of roots has to move in memory during
    // the walk.
    for (int i = 0; i < 64; ++i) l.world().createRoot("Late" + std::to_string(i)).add<Recorder>();
  };
  t->frames();
  journal.clear();
  t.reset();
  EXPECT_EQ(otherName, "Other");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:created"), 64);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:destroyed"), 64);
}

TEST_F(Retirement, TeardownEndsEvenWhenEveryDestroyedMakesAnother) {
  std::function<void(Leaver&)> makeNext = [&](Leaver& l) {
    // Refers to the local makeNext, which therefore has to live until reset() has finished.
    l.world().createRoot("Next").add<Leaver>().onDestroyed = makeNext;
  };
  t->world.createRoot("First").add<Leaver>().onDestroyed = makeNext;
  t.reset();
  // More than one entry shows that roots made during teardown were retired too; that the test gets
  // here at all shows the chain is cut off somewhere.
  EXPECT_GT(journal.size(), 1u);
}

TEST_F(Retirement, AComponentPutOnAnObjectThatIsGoingIsNeverCreated) {
  auto& leaver = t->world.createRoot("L").add<Leaver>();
  leaver.onDestroyed = [](Leaver& l) {
    l.object().add<Recorder>();
    l.object().addChild("Child").add<Recorder>();
  };
  t->frames();
  t->world.destroy(leaver.object());
  t->frames();
  // Neither recorder left "r:created" or "r:destroyed", whether put on the leaving object itself
  // or on a child newly made under it.
  EXPECT_EQ(journal, std::vector<std::string>{"destroyed with 0 routines"});
}
