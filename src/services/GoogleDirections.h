#pragma once
#include <optional>
#include <string>

#include <glm/vec2.hpp>

// The directions destination; the screen loader resets it after most builds.
class GoogleDirections {
 public:
  static std::optional<std::string> startAddress;
  static std::optional<std::string> endAddress;
  static glm::vec2 startCoordinates;
  static glm::vec2 endCoordinates;
  static bool dontSearchRoute;

  // No destination, as a fresh process has it.
  static void ResetState();
};
