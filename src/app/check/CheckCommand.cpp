/*
 * Reads the arguments of the check command in one pass, then runs either the coverage or the fault
 * report.
 */
#include "app/check/CheckCommand.h"

#include <optional>
#include <stdexcept>

#include "app/check/Check.h"

#ifndef GUIDE_RESOURCE_DIR
// A relative folder, so it is looked up from the working directory.
#define GUIDE_RESOURCE_DIR "resources"
#endif

namespace guide {

int runCheckCommand(const std::vector<std::string>& args, std::ostream& out) {
  std::optional<std::string> content;
  std::string resources = GUIDE_RESOURCE_DIR;
  bool json = false;
  bool coverage = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      json = true;
    } else if (a == "--coverage") {
      coverage = true;
    } else if (a == "--resources") {
      if (i + 1 >= args.size()) throw std::runtime_error("--resources needs a value");
      // Steps over the value, so that it is not taken for the content folder on the next round.
      resources = args[++i];
    } else if (a.starts_with("--")) {
      // Comes after the known options; a single dash, as in "-x", passes as a folder name.
      throw std::runtime_error("unknown option " + a);
    } else if (content) {
      throw std::runtime_error("check takes one content folder");
    } else {
      content = a;
    }
  }
  if (!content) throw std::runtime_error("check needs the content folder: guide check DIR [--coverage] [--json]");
  return coverage ? runCoverage(*content, resources, json, out) : runCheck(*content, resources, json, out);
}

}  // namespace guide
