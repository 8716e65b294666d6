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

// What the walk hands down besides placement: the clip and the loading look in force.
struct Inherited {
  std::optional<Rect> clip;
  const LoadingLook* loading = nullptr;
};

struct Walk {
  const TextMeasurer& measurer;
  DrawList& list;
  const PictureAvailability* pictures;
  double time;
  DrawList& atEnd;
};

// The parent's world matrix (none for a root) and rectangle come down the walk, so no object
// climbs to the root for its placement.
void visit(const DisplayObject& object, const Matrix4* parentWorld, const Rect& parentRect, const Inherited& above,
           const Walk& walk) {
  if (!object.activeSelf()) return;
  const Matrix4 local = object.localMatrixIn(parentRect);
  const Matrix4 world = parentWorld != nullptr ? *parentWorld * local : local;
  const Rect rect = object.localRectIn(parentRect);
  Inherited below = above;
  if (object.hasRect() && hasVisuals(object)) {
    DrawContext context{walk.list, walk.measurer, worldCorners(world, rect), rect.size(), above.clip, above.clip};
    context.loading = context.childLoading = above.loading;
    context.pictures = walk.pictures;
    context.time = walk.time;
    context.atEnd = &walk.atEnd;
    describeVisuals(object, context, Visual::Role::Clip);
    describeVisuals(object, context, Visual::Role::Graphic);
    below = {context.childClip, context.childLoading};
  }
  for (const auto& child : object.children()) visit(*child, &world, rect, below, walk);
}

}  // namespace

void describeInterface(const World& world, const TextMeasurer& measurer, DrawList& list,
                       const PictureAvailability* pictures) {
  const Rect screen{{0, 0}, world.screenSize()};
  DrawList atEnd;
  const Walk walk{measurer, list, pictures, world.time(), atEnd};
  // A screen in front of the app hides it whole: only the front is described.
  if (const DisplayObject* front = world.front()) {
    visit(*front, nullptr, screen, {}, walk);
  } else {
    for (const auto& root : world.roots()) visit(*root, nullptr, screen, {}, walk);
  }
  for (const DrawCommand& command : atEnd.commands()) std::visit([&](const auto& c) { list.add(c); }, command);
}

}  // namespace engine
