#pragma once
#include <vector>

#include "platform/io/Input.h"

namespace screens {

// The touches still down in this frame, in the input's order; one lifted in this frame no
// longer counts.
std::vector<const engine::Touch*> activeTouches(const engine::InputState& input);

}  // namespace screens
