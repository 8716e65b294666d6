/*
 * Finds the object under a screen point by walking the tree with parents before children and
 * siblings in order. Each hit replaces the one before, so the last one visited wins. World
 * matrices are built up on the way down, and the same test for a pointer target serves the walk
 * and outside callers.
 */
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

void visit(DisplayObject& o, const Matrix4& parentWorld, Vector2 p, DisplayObject*& best) {
  // Failing here leaves out the whole subtree, so children of an object without a rectangle are
  // not reached either.
  if (!o.activeSelf() || o.destroying() || !o.hasRect()) return;
  const Matrix4 world = parentWorld * o.localMatrix();
  const bool inside = rectContains(o.localRect(), world, p);
  if (inside && isPointerTarget(o)) best = &o;
  // Without a Mask the walk goes on, since a child may reach outside its parent's rectangle and
  // still be hit.
  if (!inside && o.tryGet<Mask>() != nullptr) return;
  for (const auto& c : o.children()) visit(*c, world, p, best);
}

}  // namespace

bool isPointerTarget(const DisplayObject& object) {
  for (const auto& c : object.components()) {
    if (c->destroying()) continue;
    if (const auto* image = dynamic_cast<const Image*>(c.get())) {
      if (image->raycastTarget) return true;
    } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
      if (text->raycastTarget) return true;
    } else if (dynamic_cast<const PointerHandler*>(c.get()) != nullptr) {
      return true;
    }
  }
  return false;
}

DisplayObject* pointerTargetAt(const World& world, Vector2 screenPoint) {
  DisplayObject* best = nullptr;
  if (DisplayObject* front = world.front()) {
    // While there is a front, the roots are not searched, even when the point hits nothing in it
    // and the result is null.
    visit(*front, Matrix4(1.0f), screenPoint, best);
    return best;
  }
  for (const auto& root : world.roots()) visit(*root, Matrix4(1.0f), screenPoint, best);
  return best;
}

std::vector<PointerHandler*> pointerHandlersOf(const DisplayObject& object) {
  // The pointers are borrowed from the object's components and must not outlive them.
  std::vector<PointerHandler*> out;
  for (const auto& c : object.components())
    if (!c->destroying())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get())) out.push_back(h);
  return out;
}

}  // namespace engine
