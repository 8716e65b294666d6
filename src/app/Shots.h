#pragma once
#include <filesystem>
#include <iosfwd>

#include "app/App.h"

namespace guide {

// `guide shots DIR --out OUT`: visits every screen of every language of the guide in DIR
// headless, writes a PNG of each to OUT/LANGUAGE/ and a contact sheet OUT/index.html.
// Returns the exit status; progress and problems go to err.
int runShots(const AppOptions& options, const std::filesystem::path& out, std::ostream& err);

}  // namespace guide
