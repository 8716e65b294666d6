#pragma once
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Map marker properties shared between screens; every action clears them.
class MarkerDBHash {
 public:
  using Properties = std::map<std::string, std::any>;
  // A set of property dictionaries compared by identity; none until first used.
  static std::optional<std::vector<std::shared_ptr<Properties>>> globalProps;
  // Adds the dictionary to the set, made empty first when absent; one already there stays once.
  static void Set(std::shared_ptr<Properties> props);
  // None, as a fresh process has it.
  static void ResetState();
};
