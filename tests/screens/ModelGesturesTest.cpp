// The orbit camera, the pinch, the turning and the light, each on its own in a plain world, frame
// by frame with scripted touches.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/scene3d/BoxCollider.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/RigidBody.h"
#include "screens/DragMouseOrbit.h"
#include "screens/LightUpdate3D.h"
#include "screens/ModelScene.h"
#include "screens/PinchZoomModel.h"
#include "screens/RotateCamera3D.h"
#include "screens/RotateObject.h"

using screens::ModelScene;

namespace {

constexpr double kTick = 1.0 / 60.0;

void expectNear(engine::Vector3 a, engine::Vector3 b, float room = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, room);
  EXPECT_NEAR(a.y, b.y, room);
  EXPECT_NEAR(a.z, b.z, room);
}

// A world with the orbit camera 300 units in front of its target at the origin.
struct Orbit {
  // The hold flags and the pinch values are static and outlive a world, so a test that left one
  // set would move the camera of the next. The target is assigned before the first frame, and that
  // frame carries no touch, which leaves the camera at z = -300.
  Orbit() {
    engine::Log::instance().setEcho(false);
    ModelScene::rotateLeftDown = ModelScene::rotateRightDown = ModelScene::zoomOutDown = ModelScene::zoomInDown = false;
    PinchZoomModel::pinchZoomed = false;
    PinchZoomModel::pinchZoomDiff = 0;
    target = &world.createRoot("Target");
    camera = &world.createRoot("Camera");
    camera->setPosition({0, 0, -300});
    camera->add<engine::scene3d::Camera>();
    orbit = &camera->add<RotateCamera3D>();
    orbit->target = target;
    frame();  // set-up
  }
  // One frame; each touch is (id, position).
  void frame(std::vector<engine::RawInput::Contact> touches = {}, float wheel = 0) {
    engine::RawInput raw;
    raw.contacts = std::move(touches);
    raw.wheel = wheel;
    world.frame(kTick, raw);
  }
  // Holds the finger on one spot, so successive calls give no drag: the camera is placed anew from
  // its angles and distance without being turned.
  void touchFrame() { frame({{0, {500, 500}}}); }

  engine::World world;
  engine::DisplayObject* target;
  engine::DisplayObject* camera;
  RotateCamera3D* orbit;
};

// The angle is shifted by 360 at most once: -400 becomes -40, while -800 only gets to -440, which
// the limits of -720 and 720 let stand. 200 is within a turn already and goes straight to the
// limit of 90. In the last case the limits are crossed, 20 and 0, and the lower limit, 20, wins
// for 10.
TEST(ModelGestures, ClampAngleBringsTheAngleOnceIntoATurnThenWithinTheLimits) {
  const struct {
    float angle, min, max, result;
  } cases[] = {{-400, -90, 90, -40}, {370, -90, 90, 10}, {200, -90, 90, 90}, {-800, -720, 720, -440},
               {45, -10, 60, 45},    {-30, -10, 60, -10}, {75, -10, 60, 60},   {10, 20, 0, 20}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(RotateCamera3D::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

TEST(ModelGestures, TheZoomButtonsMoveTheDistanceByItsShareWithinTheLimits) {
  Orbit o;
  o.orbit->distance = 100;
  o.orbit->distanceMin = 20;
  o.orbit->distanceMax = 200;
  ModelScene::zoomInDown = true;
  o.frame();
  EXPECT_NEAR(o.orbit->distance, 100 - 5 * 100 / 420.0f, 1e-4f);
  EXPECT_NEAR(o.orbit->distance, 98.81f, 0.005f);
  // Each step takes 5/420, about 1.2 percent, of the current distance, so the steps shrink as the
  // camera nears. From 100 down to 20 takes about 135 ticks; 400 leave ample room to show that the
  // limit holds.
  for (int i = 0; i < 400; ++i) o.frame();
  EXPECT_FLOAT_EQ(o.orbit->distance, 20);
  ModelScene::zoomInDown = false;
  ModelScene::zoomOutDown = true;
  for (int i = 0; i < 400; ++i) o.frame();
  EXPECT_FLOAT_EQ(o.orbit->distance, 200);
  expectNear(o.camera->position(), {0, 0, -300});  // without a touch the camera stays where it was put
  o.touchFrame();
  EXPECT_NEAR(glm::length(o.camera->position()), 200, 1e-3f) << "the new distance shows with the next touch";
}

TEST(ModelGestures, WithTheStartValuesEveryTickWithATouchEndsTenAway) {
  Orbit o;
  o.orbit->distance = 2;
  // With both limits at 10 the clamp decides the result, whatever the zoom button, the pinch of
  // -50 and the wheel of 3 make of the start value of 2.
  o.orbit->distanceMin = o.orbit->distanceMax = 10;
  ModelScene::zoomInDown = true;
  PinchZoomModel::pinchZoomed = true;
  PinchZoomModel::pinchZoomDiff = -50;
  o.frame({{0, {500, 500}}}, 3);
  EXPECT_FLOAT_EQ(o.orbit->distance, 10);
  EXPECT_FALSE(PinchZoomModel::pinchZoomed) << "the pinch is used up";
  expectNear(o.camera->position(), {0, 0, -10});
}

TEST(ModelGestures, APinchWhoseSpreadGrowsBy20AtHalfSpeedAsksForMinus10) {
  Orbit o;
  o.camera->add<PinchZoomModel>();
  o.frame({{0, {400, 500}}, {1, {600, 500}}});
  // The first frame with two fingers gives the spread that the next is measured against. Clearing
  // the value here makes sure the -10 below stems from the second frame.
  PinchZoomModel::pinchZoomDiff = 0;
  o.orbit->distanceMin = 0;
  o.orbit->distanceMax = 1000;
  const float before = o.orbit->distance;
  // The spread goes from 600 - 400 = 200 to 610 - 390 = 220; half of the growth of 20, with the
  // sign turned, is -10. The orbit uses it up in the same frame, so the flag is down again and the
  // distance is 10 less.
  o.frame({{0, {390, 500}}, {1, {610, 500}}});
  EXPECT_FLOAT_EQ(PinchZoomModel::pinchZoomDiff, -10);
  EXPECT_FALSE(PinchZoomModel::pinchZoomed);
  EXPECT_FLOAT_EQ(o.orbit->distance, before - 10);
  // With one finger, or three, nothing is measured.
  PinchZoomModel::pinchZoomDiff = 0;
  o.frame({{0, {380, 500}}});
  o.frame({{0, {370, 500}}, {1, {620, 500}}, {2, {0, 0}}});
  EXPECT_FLOAT_EQ(PinchZoomModel::pinchZoomDiff, 0);
}

TEST(ModelGestures, ADragTurnsTheCameraAndThePitchStopsAtItsLimit) {
  Orbit o;
  o.orbit->distance = o.orbit->distanceMin = o.orbit->distanceMax = 300;
  o.orbit->yMinLimit = -10;
  o.orbit->yMaxLimit = 60;
  o.touchFrame();
  // Down the screen, far: the pitch rises to its upper limit and no further.
  for (int i = 1; i <= 30; ++i) o.frame({{0, {500, 500.0f - 100.0f * static_cast<float>(i)}}});
  EXPECT_FLOAT_EQ(o.orbit->rotationXAxis, 60);
  EXPECT_NEAR(o.camera->position().y, 300 * std::sin(glm::radians(60.0f)), 1e-2f);
  // Ten pixels sideways are 1 on "Mouse X": 20 x 1 x 300 x 0.02 degrees of yaw, as the gain grows
  // with the distance.
  const float yaw = o.orbit->rotationYAxis;
  // Anything carried over from before would add to the yaw; with 0 the drag alone gives 20 x 1 x
  // 300 x 0.02 = 120 degrees.
  o.orbit->velocityX = 0;
  o.frame({{0, {510, -2500}}});
  EXPECT_NEAR(o.orbit->rotationYAxis - yaw, 20 * 1.0f * 300 * 0.02f, 1e-3f);
  // What carries over is clamped to 0 .. frame time x smoothTime.
  EXPECT_FLOAT_EQ(o.orbit->velocityX, static_cast<float>(kTick) * 2);
  o.frame({{0, {500, -2500}}});
  EXPECT_FLOAT_EQ(o.orbit->velocityX, 0) << "a leftward turn carries nothing over";
}

TEST(ModelGestures, InATickWithoutATouchTheCameraKeepsItsPoseAndVelocity) {
  Orbit o;
  o.orbit->distance = o.orbit->distanceMin = 100;
  o.orbit->distanceMax = 400;
  o.touchFrame();
  const engine::Vector3 pose = o.camera->position();
  // Lies within the 0 to 0.033 that a touched tick may carry over and is not 0, so a decay or a
  // reset in this untouched frame would show.
  o.orbit->velocityX = 0.01f;
  ModelScene::zoomOutDown = true;
  o.frame();
  EXPECT_EQ(o.camera->position(), pose);
  EXPECT_GT(o.orbit->distance, 100);
  EXPECT_FLOAT_EQ(o.orbit->velocityX, 0.01f);
}

TEST(ModelGestures, ALineCastHitOnTheWayPullsTheCameraIn) {
  Orbit o;
  o.orbit->distance = o.orbit->distanceMin = o.orbit->distanceMax = 300;
  engine::DisplayObject& wall = o.world.createRoot("Wall");
  wall.setPosition({0, 0, -100});
  // The wall is 10 deep around z = -100, so a line from the target at the origin meets its near
  // face at 95. The result, 205, is below distanceMin: the cut is made after the distance has been
  // clamped.
  wall.add<engine::scene3d::BoxCollider>().size = {50, 50, 10};
  o.touchFrame();
  // Entered 95 units from the target: 300 - 95 from it.
  EXPECT_NEAR(o.orbit->distance, 205, 1e-3f);
  expectNear(o.camera->position(), {0, 0, -205});
}

TEST(ModelGestures, BeforeItsFirstTickTheCameraTakesItsTurnAndFreezesItsRigidBody) {
  engine::Log::instance().setEcho(false);
  engine::World world;
  engine::DisplayObject& camera = world.createRoot("Camera");
  camera.setLocalEulerAngles({20, 30, 0});
  // Added before the orbit camera, so the body is already there at the camera's set-up.
  auto& body = camera.add<engine::scene3d::RigidBody>();
  auto& orbit = camera.add<RotateCamera3D>();
  world.frame(kTick);
  EXPECT_NEAR(orbit.rotationXAxis, 20, 1e-3f);
  EXPECT_NEAR(orbit.rotationYAxis, 30, 1e-3f);
  EXPECT_TRUE(body.freezeRotation);
}

TEST(ModelGestures, TurnButtonsTurnTheModelAboutTheWorldsVerticalAxisByAStepATick) {
  engine::Log::instance().setEcho(false);
  engine::World world;
  ModelScene::rotateLeftDown = ModelScene::rotateRightDown = false;
  engine::DisplayObject& model = world.createRoot("Model");
  model.setLocalEulerAngles({30, 0, 0});  // tilted: the turn stays about the world's axis
  model.add<RotateObject>();
  world.frame(kTick);
  ModelScene::rotateLeftDown = true;
  for (int i = 0; i < 45; ++i) world.frame(kTick);
  // Read from the right: the tilt first, then the yaw about the world's axis. Swapped, the yaw
  // would go about the model's own tilted axis. The 45 ticks at 2 degrees each make the 90.
  const engine::Quaternion quarter = engine::quaternionFromEuler({0, 90, 0}) * engine::quaternionFromEuler({30, 0, 0});
  expectNear(model.rotation() * engine::Vector3(0, 0, 1), quarter * engine::Vector3(0, 0, 1));
  ModelScene::rotateLeftDown = false;
}

TEST(ModelGestures, TheLightTakesTheCamerasPoseOfTheFrameBefore) {
  Orbit o;
  engine::DisplayObject& light = o.world.createRoot("Light");
  light.add<LightUpdate3D>();
  o.orbit->distance = o.orbit->distanceMin = o.orbit->distanceMax = 300;
  o.touchFrame();
  const engine::Vector3 first = o.camera->position();
  o.frame({{0, {600, 500}}});  // the camera swings round in this frame's late tick
  EXPECT_EQ(light.position(), first);
  EXPECT_NE(o.camera->position(), first);
  // Without a touch the camera stands still, so the light, one frame behind, catches up and both
  // poses can be compared exactly.
  o.frame();
  EXPECT_EQ(light.position(), o.camera->position());
  EXPECT_EQ(light.rotation(), o.camera->rotation());
}

TEST(ModelGestures, TheMouseOrbitTurnsItsObjectAboutTheOriginWhileTheButtonIsHeld) {
  engine::Log::instance().setEcho(false);
  engine::World world;
  engine::DisplayObject& eye = world.createRoot("Eye");
  eye.setPosition({0, 0, -10});
  auto& drag = eye.add<DragMouseOrbit>();
  world.frame(kTick);
  ASSERT_TRUE(drag.target);
  expectNear(drag.target->position(), {0, 0, 0});
  auto mouse = [&](bool held, engine::Vector2 at) {
    engine::RawInput raw;
    raw.hasMouse = true;
    raw.mouseButton = held;
    raw.mousePosition = at;
    world.frame(kTick, raw);
  };
  // The button goes down where the pointer already rests, so the press itself brings no movement
  // and the drag starts from 0.
  mouse(false, {0, 0});
  mouse(true, {0, 0});
  // 72 pixels right a frame: 7.2 x 125 x 0.02 = 18 degrees of yaw, five times: a quarter turn.
  for (int i = 1; i <= 5; ++i) mouse(true, {72.0f * static_cast<float>(i), 0});
  // A yaw of 90 takes the eye from 10 behind the origin on z to 10 beside it on x, still facing
  // the origin, hence the forward of +x.
  expectNear(eye.position(), {-10, 0, 0});
  expectNear(eye.rotation() * engine::Vector3(0, 0, 1), {1, 0, 0});
  mouse(false, {500, 0});
  expectNear(eye.position(), {-10, 0, 0});  // released: it stays
  // Touches are not the mouse: the orbit camera answers them.
  engine::RawInput touch;
  touch.contacts.push_back({0, {0, 0}});
  world.frame(kTick, touch);
  touch.contacts[0].position = {300, 0};
  world.frame(kTick, touch);
  expectNear(eye.position(), {-10, 0, 0});
}

}  // namespace
