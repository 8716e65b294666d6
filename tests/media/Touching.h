#pragma once
#include "platform/io/Input.h"

namespace mediatest {

// One frame's input with the pointer down at a place.
inline engine::RawInput touching(engine::Vector2 at) {
  engine::RawInput raw;
  raw.contacts.push_back({0, at});
  return raw;
}

// A frame lasts this long on the driver's virtual clock.
inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace mediatest
