// The model viewer built from its documents on the real model stage: the steps of the build, the
// footer's hold buttons found by picture and arrow, reset, and where a faulty document stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ScreensApp.h"
#include "navigation/LoadData.h"
#include "navigation/Undo.h"
#include "platform/core/World.h"
#include "platform/scene3d/BoxCollider.h"
#include "platform/ui/EventTrigger.h"
#include "screens/ModelScene.h"
#include "screens/RotateCamera3D.h"
#include "screens/RotateObject.h"

using screens::ModelScene;
using screenstest::ScreensApp;

namespace {

// The before function is handed on to ScreensApp, to prepare state that must be there when the
// screen is built, such as an Undo entry.
ScreensApp model(const char* document, const std::function<void()>& before = {}) {
  return ScreensApp("model", document, "en", before);
}

// Turns local +z into world space, so a turn can be checked as a direction: unturned gives (0, 0,
// 1), a yaw of 90 gives (1, 0, 0). A roll about the object's own z does not show in it.
engine::Vector3 forwardOf(engine::DisplayObject& o) { return o.rotation() * engine::Vector3(0, 0, 1); }

void expectNear(engine::Vector3 a, engine::Vector3 b, float room = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, room);
  EXPECT_NEAR(a.y, b.y, room);
  EXPECT_NEAR(a.z, b.z, room);
}

// A hold button has to hear press and release separately and carries an EventTrigger for it; a
// plain button has none, which is how the tests tell them apart.
bool wired(ScreensApp& app, const char* slot) { return app.at(slot).tryGet<engine::EventTrigger>() != nullptr; }

// One frame with the primary touch at a place, or lifted.
void touchFrame(ScreensApp& app, std::optional<engine::Vector2> at) {
  engine::RawInput raw;
  if (at) raw.contacts.push_back({0, *at});
  app.world().frame(1.0 / 60.0, raw);
}

}  // namespace

TEST(ModelScreen, BuildsTheCameraTheModelAndTheDocumentsSettings) {
  ModelScene::rotateLeftDown = ModelScene::zoomInDown = true;  // left over from an earlier screen
  ScreensApp app = model("model-tower");
  EXPECT_TRUE(app.world().input().multiTouchEnabled);
  EXPECT_FALSE(ModelScene::rotateLeftDown);
  EXPECT_FALSE(ModelScene::zoomInDown);
  engine::DisplayObject& camera = app.at("\"Main Camera\"");
  expectNear(camera.position(), {0, 0, -300});
  expectNear(forwardOf(camera), {0, 0, 1});  // looking at the model
  engine::DisplayObject& box = app.at("box");
  EXPECT_EQ(ModelScene::model.get(), &box);
  EXPECT_TRUE(box.hasTag("model"));
  EXPECT_EQ(box.parent(), nullptr);
  EXPECT_NE(box.tryGet<RotateObject>(), nullptr);
  EXPECT_NE(box.tryGet<engine::scene3d::BoxCollider>(), nullptr);
  EXPECT_EQ(box.localScale(), engine::Vector3(2.5f, 2.5f, 2.5f));
  expectNear(forwardOf(box), {1, 0, 0});  // a quarter turn about its vertical axis
  auto& orbit = camera.get<RotateCamera3D>();
  EXPECT_EQ(orbit.yMinLimit, -10);
  EXPECT_EQ(orbit.yMaxLimit, 60);
  // This z is the quaternion's component, not an angle: a half turn about the z axis has z =
  // sin(180 / 2) = 1.
  EXPECT_NEAR(app.at("footer/0/0").rotation().z, 1.0f, 1e-6f) << "the first arrow is turned round";
  for (const char* slot : {"footer/0", "footer/1", "footer/3", "footer/4"}) EXPECT_TRUE(wired(app, slot)) << slot;
  EXPECT_FALSE(wired(app, "footer/2")) << "reset is a plain button";
}

TEST(ModelScreen, WithoutSettingsTheModelKeepsItsOwnScaleAndTurnAndTheCameraItsLimits) {
  ScreensApp app = model("model-plain");
  EXPECT_EQ(app.at("box").localScale(), engine::Vector3(1, 1, 1));
  expectNear(forwardOf(app.at("box")), {0, 0, 1});
  auto& orbit = app.at("\"Main Camera\"").get<RotateCamera3D>();
  EXPECT_EQ(orbit.yMinLimit, -90);
  EXPECT_EQ(orbit.yMaxLimit, 90);
}

TEST(ModelScreen, TheReorderedFootersButtonsHoldTheirFlagsWhilePressed) {
  ScreensApp app = model("model-tower");  // ListArrow, Minus, Reset, Plus, ListArrow
  const struct {
    const char* slot;
    bool* flag;
  } holds[] = {{"footer/0", &ModelScene::rotateLeftDown},
               {"footer/4", &ModelScene::rotateRightDown},
               {"footer/1", &ModelScene::zoomOutDown},
               {"footer/3", &ModelScene::zoomInDown}};
  for (const auto& h : holds) {
    SCOPED_TRACE(h.slot);
    app.run(std::string("press ") + h.slot + "\nframes 10");
    EXPECT_TRUE(*h.flag);
    // Exactly one flag may be up, which catches two slots wired to the same flag as well as
    // swapped ones.
    for (const auto& other : holds) EXPECT_EQ(*other.flag, other.flag == h.flag);
    app.run("release");
    EXPECT_FALSE(*h.flag);
    app.run(std::string("tap ") + h.slot);
    EXPECT_FALSE(*h.flag) << "a tap sets and clears it";
  }
  // The "none" action writes this line to the log, so its absence shows that no press or tap above
  // set one off.
  for (const auto& line : app.log()) EXPECT_NE(line, "None!") << "the documents' actions are dropped";
}

TEST(ModelScreen, ReleasingOutsideTheButtonStillLiftsIt) {
  ScreensApp app = model("model-tower");
  const engine::Vector2 on = app.at("footer/0").worldRect().center();
  touchFrame(app, on);
  EXPECT_TRUE(ModelScene::rotateLeftDown);
  // The press belongs to the button it began on: moving off does not end it, and the lift counts
  // for that button though the finger is elsewhere. Otherwise the model would go on turning.
  touchFrame(app, engine::Vector2(540, 1000));  // dragged off over the model
  EXPECT_TRUE(ModelScene::rotateLeftDown);
  touchFrame(app, std::nullopt);
  EXPECT_FALSE(ModelScene::rotateLeftDown);
}

TEST(ModelScreen, ResetRebuildsTheScreenAndKeepsTheHistory) {
  // Puts a list entry into the history before the build, so the back key at the end has somewhere
  // to go.
  ScreensApp app = model("model-tower", [] { Assets::Scripts::Undo::Add("list", "sights"); });
  const auto history = Assets::Scripts::Undo::stack.size();
  app.run("press footer/0\nframes 20\nrelease\ndrag body 200 300 10\npress footer/1\nframes 5\nrelease");
  // 20 ticks at 2 degrees add about 40 to the starting 90. The forward z is then cos 130, about
  // -0.64, hence the absolute value; at the start it is 0.
  ASSERT_GT(std::fabs(forwardOf(app.at("box")).z), 0.1f) << "turned";
  engine::DisplayObject* before = &app.at("box");
  app.run("tap footer/2");
  EXPECT_EQ(app.world().activeStage(), "model");
  EXPECT_NE(ModelScene::model.get(), before) << "a new model";
  expectNear(forwardOf(app.at("box")), {1, 0, 0});
  expectNear(app.at("\"Main Camera\"").position(), {0, 0, -300});
  EXPECT_EQ(app.at("\"Main Camera\"").get<RotateCamera3D>().distance, 300);
  // Reset opens the same document again, yet must not add a step: otherwise the first back would
  // only lead to this model again.
  EXPECT_EQ(Assets::Scripts::Undo::stack.size(), history);
  EXPECT_EQ(LoadData::data, "model-tower");
  app.run("back");
  EXPECT_EQ(app.world().activeStage(), "list") << "back still leads to the screen before";
}

TEST(ModelScreen, TurnLeftFor45TicksIsAQuarterTurn) {
  ScreensApp app = model("model-plain");
  ModelScene::rotateLeftDown = true;
  app.run("frames 45");
  expectNear(forwardOf(app.at("box")), {1, 0, 0}, 1e-3f);
  // With the left flag still up, ten ticks of one direction alone would turn the box by 20
  // degrees; the two cancel out.
  ModelScene::rotateRightDown = true;
  app.run("frames 10");
  SCOPED_TRACE("both held: still");
  expectNear(forwardOf(app.at("box")), {1, 0, 0}, 1e-3f);
}

// Faulty documents end the build at different steps: what was done before stays in place, what
// follows is left out, and the log gets a single line. The blocks end each app before the next is
// built.
TEST(ModelScreen, AFaultStopsTheBuildWhereTheDocumentSays) {
  {
    ScreensApp app = model("model-missing");
    expectNear(app.at("\"Main Camera\"").position(), {0, 0, -300});
    EXPECT_FALSE(ModelScene::model);
    EXPECT_FALSE(wired(app, "footer/0"));
    const auto log = app.log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Models/none: there is no model"), std::string::npos) << log[0];
  }
  {
    ScreensApp app = model("model-broken");
    EXPECT_FALSE(ModelScene::model);
    // A failed load must leave no half-built object with the tag in the world.
    EXPECT_EQ(app.world().findWithTag("model"), nullptr);
    const auto log = app.log();
    ASSERT_EQ(log.size(), 1u) << "one line";
    EXPECT_NE(log[0].find("Models/broken.gltf: node 0 is its own ancestor"), std::string::npos) << log[0];
  }
  {
    ScreensApp app = model("model-nominus");  // ListArrow, Reset, Plus, ListArrow
    // Shows the order of the wiring: both arrows first, then zoom-out, then zoom-in, and the scale
    // after them. The gap at zoom-out therefore costs slot 2 its trigger, though its button
    // exists.
    EXPECT_TRUE(wired(app, "footer/0"));
    EXPECT_TRUE(wired(app, "footer/3"));
    EXPECT_FALSE(wired(app, "footer/2")) << "the zoom-in button comes after the missing zoom-out";
    EXPECT_EQ(app.at("box").localScale(), engine::Vector3(1, 1, 1)) << "the scale is not applied";
    ASSERT_EQ(app.log().size(), 1u);
    EXPECT_NE(app.log()[0].find("no zoom-out"), std::string::npos) << app.log()[0];
  }
  ScreensApp app = model("model-noz");
  // Scale and pitch limits are set before the turn, so they hold although the turn is not applied.
  EXPECT_EQ(app.at("box").localScale(), engine::Vector3(2.5f, 2.5f, 2.5f));
  EXPECT_EQ(app.at("\"Main Camera\"").get<RotateCamera3D>().yMinLimit, -10);
  expectNear(forwardOf(app.at("box")), {0, 0, 1});  // its template's turn
  ASSERT_EQ(app.log().size(), 1u);
}

TEST(ModelScreen, TheDriverShowsFieldsWorldPositionsAndClassLevelFields) {
  ScreensApp app = model("model-tower");
  app.run("find \"Main Camera\"\nstate");
  const auto answers = app.answers();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_NE(answers[0].find("\"worldPosition\": {\"x\": 0, \"y\": 0, \"z\": -300}"), std::string::npos) << answers[0];
  // Matched as one piece of text, so the names, their order and the number format all count; a
  // field added among these or renamed breaks the match. The limits 60 and -10 come from the
  // document.
  EXPECT_NE(answers[0].find("\"RotateCamera3D\": {\"distance\": 300, \"distanceMax\": 600, \"distanceMin\": 150, "
                            "\"rotationXAxis\": 0, \"rotationYAxis\": 0, \"smoothTime\": 2, \"target\": \"Orbit Target\", "
                            "\"velocityX\": 0, \"velocityY\": 0, \"xSpeed\": 0.45, \"yMaxLimit\": 60, \"yMinLimit\": -10, "
                            "\"ySpeed\": 40, \"zoomSpeedBtn\": 5}"),
            std::string::npos)
      << answers[0];
  EXPECT_NE(answers[1].find("\"ModelScene\": {\"rotateLeftDown\": false, \"rotateRightDown\": false, \"zoomOutDown\": "
                            "false, \"zoomInDown\": false, \"model\": \"box\"}"),
            std::string::npos)
      << answers[1];
  EXPECT_NE(answers[1].find("\"PinchZoomModel\": {\"pinchZoomed\": false, \"pinchZoomDiff\": 0}"), std::string::npos);
}
