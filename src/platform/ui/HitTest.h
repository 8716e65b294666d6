#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class World;
class DisplayObject;
class PointerHandler;

// Whether the pointer can land on the object: an Image or Text with raycastTarget, or a control.
bool isPointerTarget(const DisplayObject& object);

// The topmost pointer target at a screen point: of the active interface objects whose world
// rectangle holds the point, the one drawn last (latest in find order). A Mask hides its
// children outside its own rectangle.
DisplayObject* pointerTargetAt(const World& world, Vector2 screenPoint);

// The pointer handlers among the object's components, in component order.
std::vector<PointerHandler*> pointerHandlersOf(const DisplayObject& object);

}  // namespace engine
