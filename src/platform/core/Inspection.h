#pragma once
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace engine {

// What a component shows of itself to tools (the headless driver's find and dump).
struct Inspection {
  std::optional<std::string> text;
  std::optional<std::string> picture;
  std::optional<Color> color;
};

}  // namespace engine
