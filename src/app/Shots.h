#pragma once
#include <filesystem>
#include <iosfwd>

#include "app/App.h"

namespace guide {

// `guide shots DIR --out OUT [--jobs N]`: visits every screen of every language of the guide in
// DIR headless, writes a PNG of each to OUT/LANGUAGE/ and a contact sheet OUT/index.html. With
// more than one job the screens are drawn by that many processes side by side; what is written
// and told is the same. Returns the exit status; progress and problems go to err.
int runShots(const AppOptions& options, const std::filesystem::path& out, unsigned jobs, std::ostream& err);

// As many jobs as this machine has cores.
unsigned defaultShotJobs();

}  // namespace guide
