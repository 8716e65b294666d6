/*
 * Derives touch phases and pointer edges by comparing the raw input of this frame with what was
 * kept from the last. update() must run once per frame before the getters are read, since a second
 * call with the same input would clear the down and up flags. Contacts are matched by id, not by
 * position in the list.
 */
#include "platform/io/Input.h"

#include <algorithm>
#include <string>

#include "platform/core/Failure.h"

namespace engine {

void InputState::update(const RawInput& raw) {
  touches_.clear();
  for (const auto& c : raw.contacts) {
    Touch t;
    t.fingerId = c.id;
    t.position = c.position;
    auto last = std::find_if(lastContacts_.begin(), lastContacts_.end(), [&](const auto& l) { return l.id == c.id; });
    if (last == lastContacts_.end()) {
      t.phase = TouchPhase::Began;
    } else {
      t.deltaPosition = c.position - last->position;
      t.phase = t.deltaPosition == Vector2(0, 0) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    touches_.push_back(t);
  }
  for (const auto& l : lastContacts_) {
    const bool stillDown = std::any_of(raw.contacts.begin(), raw.contacts.end(), [&](const auto& c) { return c.id == l.id; });
    // A lifted finger gets one last touch at its old position, after the contacts still down. The
    // next frame no longer knows it.
    if (!stillDown) touches_.push_back({l.id, l.position, {0, 0}, TouchPhase::Ended});
  }
  lastContacts_ = raw.contacts;

  const bool touching = !raw.contacts.empty();
  const bool held = touching || (raw.hasMouse && raw.mouseButton);
  const bool known = touching || raw.hasMouse;
  // With neither touch nor mouse the pointer stays where it was, so a release is still told at the
  // place of the last contact.
  Vector2 position = pointerPosition_;
  if (touching) position = raw.contacts.front().position;
  else if (raw.hasMouse) position = raw.mousePosition;

  // Both edges need the old pointerHeld_, so it is overwritten only after them.
  pointerDown_ = held && !pointerHeld_;
  pointerUp_ = !held && pointerHeld_;
  pointerHeld_ = held;
  // The frame in which a pointer appears gives no movement, instead of a jump from an outdated
  // place.
  pointerDelta_ = known && hadPointer_ ? position - lastPointer_ : Vector2(0, 0);
  pointerPosition_ = position;
  hadPointer_ = known;
  lastPointer_ = position;
  const bool mouse = raw.hasMouse && raw.mouseButton;
  mouseDown_ = mouse && !mouseHeld_;
  mouseHeld_ = mouse;
  wheel_ = raw.wheel;
  backKeyDown_ = raw.backKeyPressed;
}

int InputState::touchCount() const {
  const int n = static_cast<int>(touches_.size());
  return multiTouchEnabled ? n : std::min(n, 1);
}

const Touch& InputState::touch(int index) const {
  if (index < 0 || index >= touchCount()) throw Failure("no touch " + std::to_string(index));
  return touches_[static_cast<std::size_t>(index)];
}

float InputState::axis(std::string_view name) const {
  // With the default scale of 0.1, a movement of 20 pixels gives 2.
  if (name == "Mouse X") return pointerDelta_.x * pointerAxisScale;
  if (name == "Mouse Y") return pointerDelta_.y * pointerAxisScale;
  if (name == "Mouse ScrollWheel") return wheel_ * wheelScale;
  throw Failure("no input axis '" + std::string(name) + "'");
}

}  // namespace engine
