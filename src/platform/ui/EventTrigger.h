#pragma once
#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

// Pointer events of its object as signals, each carrying the pointer position. It takes every
// press on its object (and so the matching up, wherever the pointer goes); it drags only when
// something listens to a drag event.
class EventTrigger : public Component, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "EventTrigger";

  Signal<Vector2> onPointerDown{this, "onPointerDown"};
  Signal<Vector2> onPointerUp{this, "onPointerUp"};
  Signal<Vector2> onBeginDrag{this, "onBeginDrag"};
  Signal<Vector2> onDrag{this, "onDrag"};
  Signal<Vector2> onEndDrag{this, "onEndDrag"};

  bool takesPresses() const override { return true; }
  void pointerDown(const PointerEvent& e) override { onPointerDown.emit(e.position); }
  void pointerUp(const PointerEvent& e) override { onPointerUp.emit(e.position); }
  bool canDrag() const override {
    return onBeginDrag.listenerCount() + onDrag.listenerCount() + onEndDrag.listenerCount() > 0;
  }
  void beginDrag(const PointerEvent& e) override { onBeginDrag.emit(e.position); }
  void drag(const PointerEvent& e) override { onDrag.emit(e.position); }
  void endDrag(const PointerEvent& e) override { onEndDrag.emit(e.position); }
};

}  // namespace engine
