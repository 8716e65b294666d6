#include "platform/ui/HitTest.h"

#include "platform/core/DisplayObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/ScreenGeometry.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// The parent's world matrix and rectangle come down the walk, so no object climbs to the root.
void visit(DisplayObject& o, const Matrix4& parentWorld, const Rect& parentRect, Vector2 p, DisplayObject*& best) {
  if (!o.activeSelf() || o.destroying() || !o.hasRect()) return;
  const Matrix4 world = parentWorld * o.localMatrixIn(parentRect);
  const Rect rect = o.localRectIn(parentRect);
  const bool inside = rectContains(rect, world, p);
  if (inside && isPointerTarget(o)) best = &o;
  if (!inside && o.tryGet<Mask>() != nullptr) return;
  for (const auto& c : o.children()) visit(*c, world, rect, p, best);
}

}  // namespace

bool isPointerTarget(const DisplayObject& object) {
  for (const auto& c : object.components()) {
    if (c->destroying()) continue;
    // Each role is given by one class: Picture by Image, Label by Text.
    if (c->hasRole(ComponentRole::Picture)) {
      if (static_cast<const Image&>(*c).raycastTarget) return true;
    } else if (c->hasRole(ComponentRole::Label)) {
      if (static_cast<const Text&>(*c).raycastTarget) return true;
    } else if (c->hasRole(ComponentRole::Pointer)) {
      return true;
    }
  }
  return false;
}

DisplayObject* pointerTargetAt(const World& world, Vector2 screenPoint) {
  DisplayObject* best = nullptr;
  const Rect screen{{0, 0}, world.screenSize()};
  if (DisplayObject* front = world.front()) {
    visit(*front, Matrix4(1.0f), screen, screenPoint, best);
    return best;
  }
  for (const auto& root : world.roots()) visit(*root, Matrix4(1.0f), screen, screenPoint, best);
  return best;
}

std::vector<PointerHandler*> pointerHandlersOf(const DisplayObject& object) {
  std::vector<PointerHandler*> out;
  for (const auto& c : object.components())
    if (!c->destroying())
      if (auto* h = pointerHandlerOf(*c)) out.push_back(h);
  return out;
}

}  // namespace engine
