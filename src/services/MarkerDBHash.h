#pragma once
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

// Map marker properties shared between screens; every action clears them.
class MarkerDBHash {
 public:
  using Properties = std::map<std::string, std::any>;
  // A set of property dictionaries compared by identity; none until first used.
  static std::optional<std::vector<std::shared_ptr<Properties>>> globalProps;
};

// The directions destination; the screen loader resets it after most builds.
class GoogleDirections {
 public:
  static std::optional<std::string> startAddress;
  static std::optional<std::string> endAddress;
  static glm::vec2 startCoordinates;
  static glm::vec2 endCoordinates;
  static bool dontSearchRoute;
};
