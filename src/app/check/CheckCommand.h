#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace guide {

// The command line of `guide check DIR [--coverage] [--json] [--resources DIR]`; the app's own resources are
// the built-in folder unless given. Throws std::runtime_error for a wrong command line.
int runCheckCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace guide
