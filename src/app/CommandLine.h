#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"

namespace guide {

// Options shared by the commands that run the guide, and what is left after them.
struct RunArguments {
  AppOptions app;
  bool help = false;
  std::optional<std::filesystem::path> audioOut;  // drive only: where the frame clock's sound goes
  bool startupTimes = false;                      // run and drive: where the start's time went
  std::vector<std::string> positional;
};

// One option of the commands that run the guide. A new option is one more row of runOptions().
struct RunOption {
  std::string_view name;   // "--content"
  std::string_view value;  // what follows it, such as "DIR"; empty for a switch
  std::string_view help;
  // Throws std::runtime_error with a message for the user when the value does not fit.
  void (*apply)(RunArguments& out, const std::string& value);
};
const std::vector<RunOption>& runOptions();

// Reads the options of runOptions(); throws std::runtime_error with a message for the user on
// anything else that starts with "--".
RunArguments parseRunArguments(const std::vector<std::string>& args);

// A line of a help text: how something is called, and what it does.
struct HelpRow {
  std::string usage;
  std::string_view help;
};
std::vector<HelpRow> optionsHelp();
// The rows in two columns, the second aligned.
std::string formatHelp(const std::vector<HelpRow>& rows);

}  // namespace guide
