// The 3D layer in a world: models made into display objects, box colliders sized to them, line
// casts, the main camera's view and what the frame's 3D view holds.
#include <gtest/gtest.h>

#include <cmath>

#include "../core/TestWorld.h"
#include "platform/io/ResourceStore.h"
#include "platform/scene3d/BoxCollider.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/LineCast.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/ModelLibrary.h"
#include "platform/scene3d/Rotation.h"
#include "platform/scene3d/SceneView.h"

namespace engine::scene3d {
namespace {

// Points a resource store at the fixture models and lends it to the test world by address, so the
// store has to be this member and not a local of the constructor. The model paths used below, such
// as "good/cube", are relative to that root.
struct SceneWorld : enginetest::TestWorld {
  SceneWorld() {
    store.addRoot(std::string(GUIDE_SOURCE_DIR) + "/tests/fixtures/models");
    world.setStore(&store);
  }
  ResourceStore store;
};

// Compares component by component, so a failure names the axis that is off. The default room
// absorbs the rounding of matrix and quaternion arithmetic; values that pass through unchanged are
// compared exactly elsewhere.
void expectNear(Vector3 a, Vector3 b, float room = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, room);
  EXPECT_NEAR(a.y, b.y, room);
  EXPECT_NEAR(a.z, b.z, room);
}

TEST(Scene, AModelBecomesDisplayObjectsNamedAfterItsPath) {
  SceneWorld w;
  DisplayObject& model = instantiateModel(w.world, "good/cube-external");
  EXPECT_EQ(model.name(), "cube-external");
  EXPECT_EQ(model.parent(), nullptr);
  EXPECT_EQ(model.position(), Vector3(0, 0, 0));
  // An assertion, not an expectation, because child(0) below needs the child to exist.
  ASSERT_EQ(model.childCount(), 1u);
  DisplayObject& cube = model.child(0);
  EXPECT_EQ(cube.name(), "Cube");
  // The node's own offset stays on the child, while the root that instantiateModel makes sits at
  // the origin.
  expectNear(cube.position(), {0, 0, -2});
  ASSERT_NE(cube.tryGet<MeshRenderer>(), nullptr);
  // A second instance shares the geometry, read once.
  DisplayObject& again = instantiateModel(w.world, "good/cube-external");
  EXPECT_EQ(again.child(0).get<MeshRenderer>().mesh, cube.get<MeshRenderer>().mesh);
}

TEST(Scene, ABrokenModelMakesNothing) {
  SceneWorld w;
  // Counted before the attempt, so a half-built root left behind by the exception would show as
  // one too many.
  const std::size_t roots = w.world.roots().size();
  EXPECT_THROW(instantiateModel(w.world, "broken/own-ancestor"), ModelError);
  EXPECT_EQ(w.world.roots().size(), roots);
}

TEST(Scene, ABoxColliderTakesTheBoundsOfTheMeshesBelowIt) {
  SceneWorld w;
  DisplayObject& model = instantiateModel(w.world, "good/cube");
  // Set before the collider is added to show that the bounds are taken in the object's own space:
  // measured in the world, the centre would lie at -4 and the size would be 2.
  model.setLocalScale({2, 2, 2});
  const auto& box = model.add<BoxCollider>();
  expectNear(box.center, {0, 0, -2});
  expectNear(box.size, {1, 1, 1});
  DisplayObject& empty = w.world.createRoot("Empty");
  EXPECT_EQ(empty.add<BoxCollider>().size, Vector3(1, 1, 1)) << "without meshes, the unit cube";
}

TEST(Scene, ALineCastReportsTheNearestBoxItEntersAndTheDistanceToIt) {
  SceneWorld w;
  DisplayObject& near = w.world.createRoot("Near");
  near.setPosition({0, 0, 10});
  // Two units deep about z = 10, the box spans 9 to 11, so a cast from the origin enters it after
  // 9 units.
  near.add<BoxCollider>().size = {2, 2, 2};
  DisplayObject& far = w.world.createRoot("Far");
  far.setPosition({0, 0, 20});
  far.setLocalScale({4, 4, 4});
  far.setLocalEulerAngles({0, 45, 0});
  // Nothing with a mesh hangs below, so this is the unit cube, 4 wide once scaled. Turned by 45
  // degrees, its corner reaches 2 * sqrt(2) = 2.83 towards the caster: entered at z = 22.83 from
  // the far side and at 17.17 from the near one.
  far.add<BoxCollider>();
  const struct {
    Vector3 from, to;
    const char* hit;  // nullptr: none
    float distance;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 30}, "Near", 9},
      {{0, 0, 30}, {0, 0, 0}, "Far", 30 - 20 - 2 * std::sqrt(2.0f)},  // turned: its corner faces us
      {{0, 0, 10}, {0, 0, 15}, nullptr, 0},                          // from inside a box: out unhindered
      {{0, 0, 0}, {0, 0, 8}, nullptr, 0},                            // stops short
      {{0, 5, 0}, {0, 5, 30}, nullptr, 0},                           // passes above
      {{3, 0, 10}, {3, 0, 10}, nullptr, 0},                          // no length, outside
  };
  // The long casts cross both boxes, one from either end, so the answer depends on distance and
  // not on the order of creation. The cast that starts inside Near ends at 15, short of Far's
  // corner at 17.17, and so finds nothing at all.
  for (const auto& c : cases) {
    const auto hit = lineCast(w.world, c.from, c.to);
    if (c.hit == nullptr) {
      EXPECT_FALSE(hit) << c.from.z << " to " << c.to.z;
      continue;
    }
    ASSERT_TRUE(hit) << c.hit;
    EXPECT_EQ(hit->collider->object().name(), c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
  }
  near.setActive(false);
  EXPECT_EQ(lineCast(w.world, {0, 0, 0}, {0, 0, 30})->collider->object().name(), "Far") << "inactive boxes are passed";
}

TEST(Scene, LookRotationTurnsForwardToTheDirectionWithUpKept) {
  // Lengths other than 1 check that the direction is normalised; straight up and straight down are
  // the cases where forward is parallel to up and no sideways axis follows from the two.
  const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -3}, {1, 1, 1}, {0, 1, 0}, {0, -2, 0}};
  for (Vector3 d : directions) {
    const Quaternion q = lookRotation(d);
    expectNear(forwardOf(q), glm::normalize(d));
    // For a vertical direction |d.y| equals the length, as with (0, -2, 0), and the roll is left
    // open. For (1, 1, 1) it is 1 against 1.73, so the right-hand axis has to stay level.
    if (std::fabs(d.y) < glm::length(d) - 1e-6f) {
      EXPECT_NEAR((q * Vector3(1, 0, 0)).y, 0, 1e-5f) << "no roll";
    }
  }
  // A direction without length gives no turn instead of a division by zero.
  EXPECT_EQ(lookRotation({0, 0, 0}), Quaternion(1, 0, 0, 0));
}

TEST(Scene, TheViewIsThroughTheFirstActiveCameraWithItsLightAndTheActiveMeshes) {
  SceneWorld w;
  SceneView view;
  collectSceneView(w.world, 1, view);
  EXPECT_FALSE(view.hasCamera) << "without a camera nothing is drawn in 3D";

  // Created before Eye, so it would come first if inactive objects were not passed over.
  DisplayObject& off = w.world.createRoot("Off");
  off.add<Camera>();
  off.setActive(false);
  DisplayObject& eye = w.world.createRoot("Eye");
  eye.setPosition({0, 0, -10});
  auto& camera = eye.add<Camera>();
  camera.backgroundColor = {0, 0, 1, 1};
  DisplayObject& model = instantiateModel(w.world, "good/cube");
  // A second, inactive copy, which must not add to the single mesh expected below.
  instantiateModel(w.world, "good/cube").setActive(false);
  EXPECT_EQ(Camera::main(w.world), &camera);

  collectSceneView(w.world, 0.5f, view);
  ASSERT_TRUE(view.hasCamera);
  EXPECT_EQ(view.background, (Color{0, 0, 1, 1}));
  ASSERT_EQ(view.meshes.size(), 1u);
  EXPECT_EQ(view.meshes[0].world, model.child(0).worldMatrix());
  // Without a light, one shines from the camera along its view.
  expectNear(view.light.towardLight, {0, 0, -1});
  // The model 12 units ahead lands in the middle of the picture.
  const glm::vec4 clip = view.projection * view.view * glm::vec4(0, 0, 2, 1);
  // Dividing by w gives the place in the picture, with the middle at (0, 0); multiplying by (1, 1,
  // 0) drops the depth, which does not matter here.
  expectNear(Vector3(clip) / clip.w * Vector3(1, 1, 0), {0, 0, 0});

  DisplayObject& lamp = w.world.createRoot("Lamp");
  lamp.setLocalEulerAngles({90, 0, 0});  // shining straight down
  auto& light = lamp.add<Light>();
  light.intensity = 0.5f;
  light.ambient = 0.1f;
  // The same view is filled again, so the light that stood in for a missing one has to be
  // replaced. Intensity scales the colour to 0.5 in each channel, while ambient arrives as set,
  // 0.1 and not 0.05.
  collectSceneView(w.world, 0.5f, view);
  expectNear(view.light.towardLight, {0, 1, 0});
  expectNear(view.light.color, {0.5f, 0.5f, 0.5f});
  EXPECT_FLOAT_EQ(view.light.ambient, 0.1f);
}

}  // namespace
}  // namespace engine::scene3d
