#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};       // screen pixels, origin lower left, y up
  Vector2 deltaPosition{0, 0};  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// What a backend reports between two frames: the contacts down now, the mouse, the keys.
struct RawInput {
  struct Contact {
    int id = 0;
    Vector2 position{0, 0};
    friend bool operator==(const Contact&, const Contact&) = default;
  };
  std::vector<Contact> contacts;
  bool hasMouse = false;
  bool mouseButton = false;
  Vector2 mousePosition{0, 0};
  float wheel = 0;              // notches since the last frame, up positive
  bool backKeyPressed = false;  // went down since the last frame
  friend bool operator==(const RawInput&, const RawInput&) = default;
};

// The input of one frame, derived from the raw input and the frame before. Touches come first as
// the primary pointer; without touches the mouse is the pointer.
class InputState {
 public:
  void update(const RawInput& raw);

  int touchCount() const;
  const Touch& touch(int index) const;  // throws Failure when out of range
  bool pointerDown() const { return pointerDown_; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerUp() const { return pointerUp_; }
  Vector2 pointerPosition() const { return pointerPosition_; }
  // The mouse's own button, touches aside: what only a desktop pointer does.
  bool mouseButtonDown() const { return mouseDown_; }
  bool mouseButtonHeld() const { return mouseHeld_; }
  // "Mouse X", "Mouse Y": pointer movement this frame times pointerAxisScale;
  // "Mouse ScrollWheel": wheel notches times wheelScale. Other names are a failure.
  float axis(std::string_view name) const;
  bool backKeyDown() const { return backKeyDown_; }

  bool multiTouchEnabled = true;
  float pointerAxisScale = 0.1f;
  float wheelScale = 0.1f;

 private:
  std::vector<Touch> touches_;
  std::vector<RawInput::Contact> lastContacts_;
  bool hadPointer_ = false;
  Vector2 lastPointer_{0, 0};
  bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
  bool mouseDown_ = false, mouseHeld_ = false;
  Vector2 pointerPosition_{0, 0};
  Vector2 pointerDelta_{0, 0};
  float wheel_ = 0;
  bool backKeyDown_ = false;
};

}  // namespace engine
