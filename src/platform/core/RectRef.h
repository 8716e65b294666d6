#pragma once
#include <string>

#include "platform/core/DisplayObject.h"
#include "platform/core/Weak.h"

namespace engine {

// A weak reference to an interface object: a display object with a rectangle. Stage files check
// that the object they name has one.
class RectRef {
 public:
  RectRef() = default;
  explicit RectRef(DisplayObject* object) : object_(object) {}

  DisplayObject* object() const { return object_.get(); }
  explicit operator bool() const { return object() != nullptr; }
  // The object, or a failure when it is gone or has no rectangle.
  DisplayObject& require() const {
    DisplayObject& o = object_.require();
    if (!o.hasRect()) throw Failure("'" + o.name() + "' has no rectangle");
    return o;
  }
  RectTransform& rect() const { return require().rect(); }

 private:
  ObjectRef object_;
};

}  // namespace engine
