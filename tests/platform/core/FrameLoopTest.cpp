/*
 * Steps a world frame by frame and compares what ran, and in what order, with a list of expected
 * entries. Components, systems and routines write to one shared journal; stages come as markup
 * text, are loaded, and then run for a frame or more. The journal outlives a test, so the fixture
 * empties it, and several tests empty it again once their objects stand, to keep only what
 * follows. Component types have to be defined before a stage can name them, which is why the
 * fixture does that first.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "TestWorld.h"

using namespace enginetest;
using engine::DisplayObject;

namespace {

class Frames : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::define();
    Quiet::define();
    journal.clear();
  }
  TestWorld t;
};

// Keeps journal order, so results can be compared as sequences. Pass the colon as well: ":tick"
// then matches "a:tick" but not "a:lateTick".
std::vector<std::string> only(const std::string& suffix) {
  std::vector<std::string> out;
  for (const auto& j : journal)
    if (j.ends_with(suffix)) out.push_back(j);
  return out;
}

// A frame system and a routine that write their phase into the journal.
struct PhaseSystem : engine::FrameSystem {
  void afterSetUps(engine::World&) override { journal.push_back("sys:afterSetUps"); }
  void dispatchInput(engine::World&) override { journal.push_back("sys:dispatch"); }
  void beforeDraw(engine::World&) override { journal.push_back("sys:beforeDraw"); }
  void draw(engine::World&) override { journal.push_back("sys:draw"); }
};

// The first entry is written inside startRoutine(), because a routine runs up to its first wait at
// once; the other two come during the following frame.
engine::Routine phases() {
  journal.push_back("routine:start");
  co_await engine::nextFrame();
  journal.push_back("routine:nextFrame");
  co_await engine::endOfFrame();
  journal.push_back("routine:endOfFrame");
}

}  // namespace

TEST_F(Frames, OneFrameRunsEveryPhaseInOrder) {
  PhaseSystem sys;
  t.world.addSystem(&sys);
  auto& r = t.world.createRoot("A").add<Recorder>();
  r.label = "a";  // created() already ran with the default label
  journal.clear();
  t.frames();
  r.startRoutine(phases());
  t.frames();
  // The set-up shows in the first frame only. "routine:start" falls between the two frames, where
  // the test started it; in the second, the nextFrame wait ends between tick and lateTick, and the
  // endOfFrame wait ends after draw.
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "a:setUp", "sys:afterSetUps", "sys:dispatch", "a:tick", "a:lateTick", "sys:beforeDraw",
                         "sys:draw",
                         "routine:start",
                         "sys:afterSetUps", "sys:dispatch", "a:tick", "routine:nextFrame", "a:lateTick",
                         "sys:beforeDraw", "sys:draw", "routine:endOfFrame"}));
}

TEST_F(Frames, StageComponentsAreAllCreatedBeforeAnySetUpInFileOrder) {
  t.loadStage("s", R"(<stage>
    <object name="A"><Quiet label="first"/><Quiet label="late" setUpOrder="5"/></object>
    <object name="B"><Quiet label="second"/><object name="C"><Quiet label="early" setUpOrder="-1"/></object></object>
  </stage>)");
  EXPECT_TRUE(only(":setUp").empty()) << "set-ups wait for the frame after the load";
  t.frames();
  // The order number decides across the whole stage, not within one object: -1 comes first and 5
  // last. "first" and "second" give no number, so they land between and keep their order in the
  // file.
  EXPECT_EQ(only(":setUp"), (std::vector<std::string>{"early:setUp", "first:setUp", "second:setUp", "late:setUp"}));
}

TEST_F(Frames, FieldsAreSetBeforeCreatedAndReferencesResolve) {
  // "B/0" means child 0 of root B. B comes after A in the file, so the reference has to work
  // although its target is read later.
  t.loadStage("s", R"(<stage>
    <object name="A"><Recorder label="x" other="B/0"/></object>
    <object name="B"><object name="Child"/></object>
  </stage>)");
  // The entry carries "x" and not the default "r", which proves the label was set before created()
  // ran.
  EXPECT_EQ(journal.front(), "x:created");
  auto* r = t.world.require("A").tryGet<Recorder>();
  ASSERT_NE(r->other.get(), nullptr);
  EXPECT_EQ(r->other->name(), "Child");
}

TEST_F(Frames, InactiveObjectsNeitherSetUpNorTickUntilActivated) {
  auto& root = t.world.createRoot("Root");
  root.setActive(false);
  // The child is not switched off itself; it counts as inactive through its parent, so even
  // created() is held back and the label set next is already in place when it runs.
  auto& r = root.addChild("Child").add<Recorder>();
  r.label = "c";
  t.frames(2);
  EXPECT_TRUE(journal.empty());
  root.setActive(true);
  // created() runs inside setActive(), before any frame; set-up and the first tick follow in the
  // next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"c:created"})) << "created when it first becomes active";
  t.frames();
  EXPECT_EQ(only(":setUp").size(), 1u);
  EXPECT_EQ(only(":tick").size(), 1u);
}

TEST_F(Frames, DestructionWaitsForTheEndOfTheFrameAndWeakReferencesThenReadNone) {
  auto& a = t.world.createRoot("A");
  a.add<Recorder>().label = "a";
  auto& child = a.addChild("Child");
  engine::ObjectRef ref = a.ref(), childRef = child.ref();
  // Three handles are taken, to the object, its child and its component, to show that one
  // destroy() on the parent empties them all.
  engine::Weak<Recorder> comp = a.tryGet<Recorder>();
  t.frames();
  t.world.destroy(a);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  EXPECT_EQ(t.world.find("A"), nullptr) << "but no longer found";
  t.frames();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(comp);
  // Following an empty reference throws a Failure instead of reaching freed memory.
  EXPECT_THROW(ref->name(), engine::Failure);
  EXPECT_EQ(only(":destroyed").size(), 1u);
  // The one tick is from the frame before destroy(); the frame that ends with the removal adds
  // none.
  EXPECT_TRUE(only(":tick").size() == 1u) << "a destroyed component does not tick again";
}

TEST_F(Frames, DeactivationIsImmediate) {
  auto& a = t.world.createRoot("A");
  a.add<Recorder>();
  t.frames();
  // Drops the entries of creation and the first frame, so anything found later was written after
  // the object was switched off.
  journal.clear();
  a.setActive(false);
  EXPECT_EQ(t.world.find("A"), nullptr);
  t.frames();
  EXPECT_TRUE(journal.empty());
}

TEST_F(Frames, PersistentObjectsSurviveStageLoadsAndOthersAreDestroyed) {
  t.loadStage("one", R"(<stage><object name="Keep"><Quiet/></object><object name="Drop"/></stage>)");
  engine::ObjectRef sound = t.world.createRoot("Sound").ref();
  // Persistence is a mark on the root; without this line "Sound" would go with the stage like
  // "Drop".
  t.world.markPersistent(*sound);
  engine::ObjectRef drop = t.world.require("Drop").ref();
  t.loadStage("two", R"(<stage><object name="Fresh"/></stage>)");
  EXPECT_EQ(t.world.activeStage(), "two");
  EXPECT_TRUE(sound);
  EXPECT_FALSE(drop);
  // The name "Keep" protects nothing: this root was never marked, so it goes with its stage.
  EXPECT_EQ(t.world.find("Keep"), nullptr);
  ASSERT_EQ(t.world.roots().size(), 2u);
  // "Sound" was made after the roots of stage one, and before "Fresh"; the two roots left are
  // these.
  EXPECT_EQ(t.world.roots()[0]->name(), "Sound") << "persistent roots come first";
}

// What a system learns from outside the world at the frame's start shows in that same frame.
TEST_F(Frames, AStageAskedForAtTheFramesStartIsLoadedAndSetUpInThatFrame) {
  struct Asking : engine::FrameSystem {
    std::string stage;
    void beginFrame(engine::World& world) override {
      journal.push_back("sys:beginFrame");
      // Emptying the field while reading it makes the request a single one; otherwise each later
      // frame would load the stage again.
      if (!stage.empty()) world.loadStage(std::exchange(stage, ""));
    }
    // Called while the old stage is still the active one, which the "leaving one" entry relies on.
    void stageLoading(engine::World& world) override { journal.push_back("sys:leaving " + world.activeStage()); }
    void afterSetUps(engine::World&) override { journal.push_back("sys:afterSetUps"); }
  } sys;
  t.loadStage("one", R"(<stage><object name="Old"/></stage>)");
  t.assets.stages["two"] = R"(<stage><object><Recorder label="two"/></object></stage>)";
  t.world.addSystem(&sys);
  sys.stage = "two";
  journal.clear();
  t.world.frame(1.0 / 60);
  EXPECT_EQ(t.world.activeStage(), "two");
  // One frame holds the whole change: the request, the farewell to the old stage, then creation,
  // set-up and ticks of the new one.
  EXPECT_EQ(journal, (std::vector<std::string>{"sys:beginFrame", "sys:leaving one", "two:created", "two:setUp",
                                               "sys:afterSetUps", "two:tick", "two:lateTick"}));
  t.world.removeSystem(&sys);
}

TEST_F(Frames, StageLoadTakesEffectAfterTheFrameAndAnUnknownStageKeepsTheCurrentOne) {
  t.loadStage("one", R"(<stage><object name="Old"/></stage>)");
  t.world.loadStage("nowhere");
  // Looked at both before and after a frame, because a load asked for outside a frame would not
  // show until one has run.
  EXPECT_EQ(t.world.activeStage(), "one");
  t.frames();
  EXPECT_EQ(t.world.activeStage(), "one");
  EXPECT_NE(t.world.find("Old"), nullptr);
  EXPECT_EQ(logLines().back(), "No stage named 'nowhere'");
}

TEST_F(Frames, AStageThatDoesNotReadIsRefusedWhenAskedForAndTheOneShowingStays) {
  t.loadStage("one", R"(<stage><object name="Old"><Quiet/></object></stage>)");
  const engine::ObjectRef old = t.world.require("Old").ref();
  t.assets.stages["bad"] = "<stage>\n  <object name='New'><Nope/></object>\n</stage>";
  EXPECT_FALSE(t.world.loadStage("bad"));
  // The stage is read at the request, so a bad one gives false right away and leaves nothing
  // pending for the next frame.
  EXPECT_FALSE(t.world.pendingStage());
  ASSERT_FALSE(logLines().empty());
  // rfind with position 0 tests for a prefix. "bad:2:" is the stage name and the line: the unknown
  // component stands after the first line break.
  EXPECT_EQ(logLines().back().rfind("Stage 'bad' not loaded: bad:2:", 0), 0u) << logLines().back();
  EXPECT_NE(logLines().back().find("Nope"), std::string::npos) << "the reason";
  t.frames();
  EXPECT_EQ(t.world.activeStage(), "one");
  EXPECT_TRUE(old) << "the objects showing are the same ones";
  EXPECT_EQ(t.world.find("New"), nullptr);

  t.assets.stages["two"] = R"(<stage><object name="Two"/></stage>)";
  EXPECT_TRUE(t.world.loadStage("two"));
  // "two" is already pending here; the refused request must not cancel or replace it.
  EXPECT_FALSE(t.world.loadStage("bad"));
  t.frames();
  EXPECT_EQ(t.world.activeStage(), "two") << "a refused request leaves the one asked for before it";
}

TEST_F(Frames, FindGoesDepthFirstInRootOrderAndSkipsInactive) {
  auto& a = t.world.createRoot("A");
  a.addChild("X").setTag("t");
  auto& hidden = a.addChild("Hidden");
  hidden.addChild("X");
  hidden.setActive(false);
  auto& b = t.world.createRoot("B");
  b.addChild("X").setTag("t");
  t.world.createRoot("X");
  // Four objects are named X. The one under A wins, as A is the first root and its children are
  // searched before the next root.
  EXPECT_EQ(t.world.find("X"), &a.child(0));
  EXPECT_EQ(t.world.findAllWithTag("t"), (std::vector<DisplayObject*>{&a.child(0), &b.child(0)}));
  a.child(0).setActive(false);
  // With A's first X off, the search passes the one under the inactive "Hidden" too and reaches
  // B's child before the root X, which was made after B.
  EXPECT_EQ(t.world.find("X"), &b.child(0));
  // A with X, Hidden and Hidden's X makes four; B with its X and the root X make seven.
  EXPECT_EQ(t.world.everything().size(), 7u) << "tools see inactive objects too";
  b.add<Quiet>();
  EXPECT_EQ(t.world.findFirst<Quiet>(), b.tryGet<Quiet>());
}

TEST_F(Frames, AFailureEndsOnlyItsOwnCallback) {
  t.loadStage("s", R"(<stage>
    <object name="Bad"><Recorder label="bad" failInSetUp="true"/></object>
    <object name="Good"><Recorder label="good"/></object>
  </stage>)");
  t.frames();
  // "bad:setUp" is present because the recorder writes its entry before it throws.
  EXPECT_EQ(only(":setUp"), (std::vector<std::string>{"bad:setUp", "good:setUp"}));
  // A failed set-up does not switch the component off: it ticks in the same frame as the good one.
  EXPECT_EQ(only(":tick"), (std::vector<std::string>{"bad:tick", "good:tick"}));
  ASSERT_FALSE(logLines().empty());
  EXPECT_EQ(logLines().front(), "Failure in Recorder on 'Bad' set-up: broken on purpose");
}

TEST_F(Frames, BindingsCallOperationsWithFixedOrCarriedValues) {
  t.loadStage("s", R"(<stage>
    <object name="Source"><Recorder label="src">
      <on event="fired" target="Target" call="Recorder.Hit"/>
      <on event="fired" target="Target" call="Recorder.Say" arg="hello"/>
      <on event="moved" target="Target" call="Recorder.Move"/>
    </Recorder></object>
    <object name="Target"><Recorder label="dst"/></object>
  </stage>)");
  auto* src = t.world.require("Source").tryGet<Recorder>();
  // Removes the entries left by loading, so the list below holds what the two emits caused.
  journal.clear();
  src->fired.emit();
  src->moved.emit(7.0f);
  // Bindings run in file order. Hit takes no value, Say gets the fixed "hello", and Move gets the
  // 7 carried by the event.
  EXPECT_EQ(journal, (std::vector<std::string>{"dst:Hit", "dst:Say hello", "dst:Move 7"}));
  src->fired.addListener([] { journal.push_back("code"); });
  src->fired.removeAllListeners();
  journal.clear();
  src->fired.emit();
  // Two entries are Hit and Say from the stage; a third would mean the listener added in code had
  // survived.
  EXPECT_EQ(journal.size(), 2u) << "removing every listener keeps the stage's";
}

TEST_F(Frames, AFailingListenerIsLoggedWithItsEventAndObjectAndTheNextStillRuns) {
  t.loadStage("s", R"(<stage>
    <object name="Bell"><Recorder><on event="fired" target="Gone" call="Recorder.Hit"/></Recorder></object>
    <object name="Gone"><Recorder/></object>
  </stage>)");
  auto& bell = t.world.require("Bell").get<Recorder>();
  // Destroys the component alone and leaves its object standing, so the binding still has an
  // object but no component to call.
  t.world.require("Gone").get<Recorder>().destroy();
  t.frames();
  int ran = 0;
  bell.fired.addListener([] { throw engine::Failure("no"); });
  bell.fired.addListener([&] { ++ran; });
  bell.fired.emit();
  // The counting listener was added last, after two that fail, so a count of 1 shows that neither
  // stopped the emit.
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(logLines(), (std::vector<std::string>{
                            "Failure in Recorder.fired on 'Bell' listener: the component behind Recorder.Hit is gone",
                            "Failure in Recorder.fired on 'Bell' listener: no"}));
}
