#pragma once
#include <string>
#include <type_traits>

#include "platform/core/Failure.h"
#include "platform/core/Handles.h"

namespace engine {

// A reference that may outlive what it names: once the display object or component is destroyed
// it reads as none. This is the only form in which system code keeps objects across frames.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* target) {  // NOLINT: implicit on purpose, like a pointer
    if (target != nullptr) handle_ = target->handle();
  }
  Weak(T& target) : handle_(target.handle()) {}

  T* get() const {
    if constexpr (std::is_same_v<T, DisplayObject>) {
      return HandleTable::instance().object(handle_);
    } else {
      return dynamic_cast<T*>(HandleTable::instance().component(handle_));
    }
  }
  explicit operator bool() const { return get() != nullptr; }
  // Use of a reference that reads as none is a failure of the caller, never undefined behaviour.
  T& operator*() const { return require(); }
  T* operator->() const { return &require(); }
  T& require() const {
    T* p = get();
    if (p == nullptr) throw Failure("reference to a destroyed or missing object");
    return *p;
  }
  void reset() { handle_ = {}; }
  Handle handle() const { return handle_; }
  friend bool operator==(const Weak& a, const Weak& b) { return a.handle_ == b.handle_; }

 private:
  Handle handle_;
};

using ObjectRef = Weak<DisplayObject>;

}  // namespace engine
