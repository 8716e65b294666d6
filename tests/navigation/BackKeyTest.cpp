/*
 * Feeds back key presses to a small world of two stages and checks what each one does. The fixture
 * resets the state that outlives a test, loads the main stage and sets the action to match, as no
 * scene change has done so. A press is one frame of raw input, and time passes only as frames are
 * run. On the main screen a press shows a hint, and a second within three seconds asks the system
 * to quit; elsewhere it goes one step back.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/Registration.h"
#include "navigation/LoadData.h"
#include "navigation/Undo.h"
#include "platform/io/SystemServices.h"

namespace {

class BackKey : public ::testing::Test {
 protected:
  void SetUp() override {
    guide::resetProcessState();
    t.world.setSystem(&system);
    t.loadStage("main", R"(<stage>
      <object name="Canvas" anchors="stretch" size="0 0"><object name="Toast"/></object>
      <object name="Loader"><LoadData/><Exit/></object>
    </stage>)");
    t.assets.stages["list"] = R"(<stage><object name="Loader"><LoadData/></object></stage>)";
    t.frames();
    LoadData::action = "main";
  }
  void press() {
    engine::RawInput raw;
    raw.backKeyPressed = true;
    t.world.frame(1.0 / 60, raw);
  }
  // Adding a half makes the cast round to the nearest frame: 3 s is 180 frames.
  void seconds(double s) { t.frames(static_cast<int>(s * 60 + 0.5)); }
  bool toastShown() const { return t.world.find("Toast") != nullptr; }
  enginetest::TestWorld t;
  engine::RecordingSystemServices system;
};

}  // namespace

TEST_F(BackKey, OnTheMainScreenTheFirstPressShowsTheHintAndASecondWithinThreeSecondsQuits) {
  press();
  EXPECT_TRUE(toastShown());
  EXPECT_TRUE(Assets::Scripts::Undo::stack.empty());
  seconds(1);
  press();
  EXPECT_EQ(system.quitRequests, 1);
  EXPECT_EQ(enginetest::logLines().back(), "Exiting...");
}

TEST_F(BackKey, APressAfterTheHintRanOutOnlyShowsItAgain) {
  press();
  seconds(3);
  EXPECT_FALSE(toastShown());
  seconds(1);
  press();
  EXPECT_TRUE(toastShown());
  EXPECT_EQ(system.quitRequests, 0);
}

TEST_F(BackKey, OnAnyOtherScreenEachPressIsOneBackStep) {
  LoadData::ChangeScene(std::string("list"), std::string("A"));
  t.frames(2);
  ASSERT_EQ(t.world.activeStage(), "list");
  press();
  t.frames();
  EXPECT_EQ(t.world.activeStage(), "main");
  EXPECT_EQ(LoadData::action, "main");
}

TEST_F(BackKey, AfterUrlOnTheMainScreenOnePressRunsBothTheBackStepAndTheHint) {
  // The action is now "url" while the main stage still shows, so the state calls for a back step
  // and the screen for the hint.
  LoadData::ChangeScene(std::string("url"), std::string("https://example.org"));
  press();
  EXPECT_TRUE(toastShown());
  EXPECT_EQ(LoadData::action, "main");
}
