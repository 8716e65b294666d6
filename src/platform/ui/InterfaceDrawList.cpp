#include "platform/ui/InterfaceDrawList.h"

#include <optional>

#include "platform/core/DisplayObject.h"
#include "platform/core/World.h"
#include "platform/draw/DrawContext.h"
#include "platform/draw/Visual.h"

namespace engine {
namespace {

Corners worldCorners(const DisplayObject& o, const Rect& local) {
  const Matrix4 m = o.worldMatrix();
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

void visit(const DisplayObject& object, const std::optional<Rect>& clip, const TextMeasurer& measurer,
           DrawList& list) {
  if (!object.activeSelf()) return;
  std::optional<Rect> childClip = clip;
  if (object.hasRect() && hasVisuals(object)) {
    const Rect local = object.localRect();
    DrawContext context{list, measurer, worldCorners(object, local), local.size(), clip, clip};
    describeVisuals(object, context, Visual::Role::Clip);
    describeVisuals(object, context, Visual::Role::Graphic);
    childClip = context.childClip;
  }
  for (const auto& child : object.children()) visit(*child, childClip, measurer, list);
}

}  // namespace

void describeInterface(const World& world, const TextMeasurer& measurer, DrawList& list) {
  for (const auto& root : world.roots()) visit(*root, std::nullopt, measurer, list);
}

}  // namespace engine
