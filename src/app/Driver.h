#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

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

class Driver;

// One command of the driver: how it is called, what it does, and the code that does it. A new
// command is one more row of Driver::commands().
struct DriverCommand {
  std::string_view name;
  std::string_view arguments;  // as the help shows them, such as "TARGET DX DY [FRAMES]"
  std::string_view help;
  void (*run)(Driver& driver, std::string_view arguments);
};

// Runs the headless guide from a script, one command a line, answering queries with one JSON
// line each.
class Driver {
 public:
  static const std::vector<DriverCommand>& commands();
  // The commands as `guide drive --help` lists them.
  static std::vector<HelpRow> help();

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
  // Reads "TARGET A B [FRAMES]" and runs the gesture: contacts at step 0, 1, ... FRAMES (10), then
  // one frame without them and one more.
  using StrokeContacts = engine::RawInput (*)(engine::Vector2 at, float a, float b, int step, int steps);
  void stroke(std::string_view args, const char* first, const char* second, StrokeContacts contacts);
  // Fails the running command with its name and arguments.
  [[noreturn]] void usage() const;

  App& app_;
  std::ostream& out_;
  std::function<bool(const std::string&, std::string&)> screenshot_;
  bool quit_ = false;
  bool failed_ = false;
  const DriverCommand* running_ = nullptr;
  std::optional<engine::Vector2> held_;  // where the pointer is held by press
};

}  // namespace guide
