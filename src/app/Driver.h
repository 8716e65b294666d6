#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"

namespace guide {

// A target of the driver: an object name (quoted when it holds spaces), "#K" for the K-th match,
// then "/N" (child by index) or "/Name" (child by name) steps.
struct DriverTarget {
  std::string name;
  std::size_t match = 0;
  std::vector<std::string> steps;
};
std::optional<DriverTarget> parseTarget(std::string_view text, std::string* rest = nullptr);
// Looks at every object of the loaded stages, inactive ones included, in find order.
engine::DisplayObject* resolveTarget(const engine::World& world, const DriverTarget& target);

// Runs the headless guide from a script, one command a line, answering queries with one JSON
// line each. See the README for the commands.
class Driver {
 public:
  // Without drawing, `screenshot` answers an error.
  Driver(App& app, std::ostream& out, std::function<bool(const std::string& file, std::string& error)> screenshot = {});
  // Runs every line; returns the exit status (1 if any command failed).
  int run(std::istream& script);
  // Runs one line; false when it failed (its error has been printed).
  bool execute(std::string_view line);
  bool quit() const { return quit_; }

 private:
  void frames(int count, const engine::RawInput& input = {});
  void error(const std::string& message);
  engine::DisplayObject& target(std::string_view text, std::string* rest = nullptr);
  engine::Vector2 centre(const engine::DisplayObject& o) const;
  void answer(const std::string& json);

  App& app_;
  std::ostream& out_;
  std::function<bool(const std::string&, std::string&)> screenshot_;
  bool quit_ = false;
  bool failed_ = false;
  std::optional<engine::Vector2> held_;  // where the pointer is held by press
};

}  // namespace guide
