#include "app/check/ModelFraming.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/check/DocumentView.h"
#include "documents/reading/SceneKinds.h"
#include "platform/core/NumberText.h"
#include "platform/scene3d/Bounds.h"
#include "platform/scene3d/Camera.h"
#include "screens/ModelScene.h"
#include "screens/RotateCamera3D.h"

namespace guide::check {

namespace {

constexpr float kSmallest = 0.25f;   // of the view, with the camera at its nearest
constexpr float kLargest = 1.0f;     // of the view, with the camera at its farthest
constexpr float kWellFramed = 0.5f;  // of the view as the screen opens: what the advice aims at

// Two significant digits, as an author would type them: 6.1, 0.05, 120.
std::string roughly(float value) {
  if (!(value > 0) || !std::isfinite(value)) return engine::generalNumber(value);
  const float unit = std::pow(10.0f, std::floor(std::log10(value)) - 1);
  return engine::generalNumber(std::round(value / unit) * unit);
}

std::string units(float value) { return roughly(value) + (roughly(value) == "1" ? " unit" : " units"); }

std::string percent(float share) { return std::to_string(std::lround(share * 100)) + "%"; }

// The view of the model stage's camera at a distance from the point it turns round.
struct View {
  float tangent = 0;  // of half the vertical field of view
  float aspect = 1;   // width over height
  float height(float distance) const { return 2 * distance * tangent; }
  float width(float distance) const { return height(distance) * aspect; }
};

// How much of the view the model takes at its widest as the camera turns round it: its height
// against the view's, its width across any way it is turned against the view's width.
struct Extent {
  float tall = 0;
  float across = 0;
  float share(const View& view, float distance) const {
    return std::max(tall / view.height(distance), across / view.width(distance));
  }
};

}  // namespace

void checkModelFraming(const ReadScreen& screen, const engine::World& world, Report& report) {
  const auto* kind = Reading::findSceneKind("model");
  const Node model = record(record(Node{screen.document->root(), kind->description}, "body"), "model");
  const engine::DisplayObject* instance = screens::ModelScene::model.get();
  const engine::scene3d::Camera* camera = engine::scene3d::Camera::main(world);
  if (!model || instance == nullptr || camera == nullptr) return;  // a build that stopped is reported elsewhere
  const engine::scene3d::Bounds bounds =
      engine::scene3d::meshBoundsBelow(*instance).transformed(instance->worldMatrix());
  const float fieldOfView = camera->fieldOfView;
  if (bounds.empty || !(fieldOfView > 0 && fieldOfView < 180)) return;

  const engine::Vector2 screenSize = world.screenSize();
  const View view{std::tan(glm::radians(fieldOfView) / 2), screenSize.x / screenSize.y};
  const auto* orbit = camera->object().tryGet<RotateCamera3D>();
  const engine::DisplayObject* pivot = orbit != nullptr ? orbit->target.get() : nullptr;
  const engine::Vector3 target = pivot != nullptr ? pivot->position() : instance->position();
  const float opening = glm::length(camera->object().position() - target);
  const float nearest = orbit != nullptr ? std::min(orbit->distanceMin, orbit->distanceMax) : opening;
  const float farthest = orbit != nullptr ? std::max(orbit->distanceMin, orbit->distanceMax) : opening;
  if (!(opening > 0) || !(nearest > 0)) return;

  const engine::Vector3 size = bounds.size();
  const Extent extent{size.y, std::hypot(size.x, size.z)};
  const float scale = instance->localScale().x;
  const std::string measured = "at scale " + roughly(scale) + " it is " + units(extent.tall) + " tall and " +
                               roughly(extent.across) + " across";
  const std::string advice = "; scale " + roughly(scale * kWellFramed / extent.share(view, opening)) +
                             " would have it fill about half the view as the screen opens";
  const Element& at = *model.element;

  const engine::Vector3 offset = bounds.center() - target;
  if (std::abs(offset.y) > view.height(opening) / 2 + extent.tall / 2 ||
      std::hypot(offset.x, offset.z) > view.width(opening) / 2 + extent.across / 2) {
    report.warning(screen.file, at.line, at.column,
                   "the model lies outside the camera's view as the screen opens: its middle is " +
                       units(glm::length(offset)) + " from the point the camera turns round (" +
                       measured + "); move it to the origin of its file");
  } else if (const float share = extent.share(view, nearest); share < kSmallest) {
    report.warning(screen.file, at.line, at.column,
                   "the model is far smaller than the camera's view: " + measured +
                       ", so even with the camera at its nearest (" + units(nearest) + ", a field of view of " +
                       roughly(fieldOfView) + " degrees) it fills only " + percent(share) + " of the view" + advice);
  } else if (const float wide = extent.share(view, farthest); wide > kLargest) {
    report.warning(screen.file, at.line, at.column,
                   "the model is far larger than the camera's view: " + measured +
                       ", so even with the camera at its farthest (" + units(farthest) + ", a field of view of " +
                       roughly(fieldOfView) + " degrees) it takes " + percent(wide) +
                       " of the view and is never seen whole" + advice);
  }
}

}  // namespace guide::check
