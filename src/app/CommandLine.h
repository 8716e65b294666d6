#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"

namespace guide {

// Options shared by the commands that run the guide, and what is left after them.
struct RunArguments {
  AppOptions app;
  std::optional<std::filesystem::path> audioOut;  // drive only: where the frame clock's sound goes
  std::vector<std::string> positional;
};

// Reads --content DIR, --resources DIR, --prefs FILE, --size WxH, --audio-out FILE; throws std::runtime_error with
// a message for the user on anything else that starts with "--".
RunArguments parseRunArguments(const std::vector<std::string>& args);

}  // namespace guide
