#include "platform/ui/InterfaceDrawList.h"

#include <optional>

#include "platform/core/DisplayObject.h"
#include "platform/core/World.h"
#include "platform/draw/DrawContext.h"
#include "platform/draw/Visual.h"

namespace engine {
namespace {

Corners worldCorners(const Matrix4& m, const Rect& local) {
  const Corners corners = cornersOf(local);
  Corners out{};
  for (std::size_t i = 0; i < 4; ++i) {
    const glm::vec4 p = m * glm::vec4(corners[i].x, corners[i].y, 0, 1);
    out[i] = {p.x, p.y};
  }
  return out;
}

bool hasVisuals(const DisplayObject& o) {
  for (const auto& c : o.components())
    if (c->isVisual() && !c->destroying()) return true;
  return false;
}

void describeVisuals(const DisplayObject& o, DrawContext& context, Visual::Role role) {
  for (const auto& c : o.components()) {
    if (!c->isVisual() || c->destroying()) continue;
    // Only a Visual is made with the visual mark.
    const auto& visual = static_cast<const Visual&>(*c);
    if (visual.role() == role) visual.describeDrawing(context);
  }
}

// The parent's world matrix (none for a root) and rectangle come down the walk, so no object
// climbs to the root for its placement.
void visit(const DisplayObject& object, const Matrix4* parentWorld, const Rect& parentRect,
           const std::optional<Rect>& clip, const TextMeasurer& measurer, DrawList& list) {
  if (!object.activeSelf()) return;
  const Matrix4 local = object.localMatrixIn(parentRect);
  const Matrix4 world = parentWorld != nullptr ? *parentWorld * local : local;
  const Rect rect = object.localRectIn(parentRect);
  std::optional<Rect> childClip = clip;
  if (object.hasRect() && hasVisuals(object)) {
    DrawContext context{list, measurer, worldCorners(world, rect), rect.size(), clip, clip};
    describeVisuals(object, context, Visual::Role::Clip);
    describeVisuals(object, context, Visual::Role::Graphic);
    childClip = context.childClip;
  }
  for (const auto& child : object.children()) visit(*child, &world, rect, childClip, measurer, list);
}

}  // namespace

void describeInterface(const World& world, const TextMeasurer& measurer, DrawList& list) {
  const Rect screen{{0, 0}, world.screenSize()};
  // A screen in front of the app hides it whole: only the front is described.
  if (const DisplayObject* front = world.front()) {
    visit(*front, nullptr, screen, std::nullopt, measurer, list);
    return;
  }
  for (const auto& root : world.roots()) visit(*root, nullptr, screen, std::nullopt, measurer, list);
}

}  // namespace engine
