#pragma once
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/check/Check.h"

namespace guide::testing {

inline const std::filesystem::path kSourceDir = GUIDE_SOURCE_DIR;
inline const std::filesystem::path kCheckFixtures = kSourceDir / "tests/fixtures/check";
inline const std::filesystem::path kAppResources = kSourceDir / "resources";

// A run of `guide check` on a guide, with its findings line by line.
struct CheckRun {
  int status = 0;
  std::string output;
  std::vector<std::string> findings;  // without the closing count

  // How many findings start with "where: severity: " and hold `says`.
  int count(const std::string& where, const std::string& severity, const std::string& says) const {
    int matches = 0;
    for (const std::string& line : findings) {
      if (line.starts_with(where + ": " + severity + ": ") && line.find(says) != std::string::npos) ++matches;
    }
    return matches;
  }
};

inline CheckRun runGuideCheck(const std::filesystem::path& content, const std::filesystem::path& app = kAppResources) {
  std::ostringstream out;
  CheckRun run;
  run.status = runCheck(content, app, false, out);
  run.output = out.str();
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(": error: ") != std::string::npos || line.find(": warning: ") != std::string::npos) {
      run.findings.push_back(line);
    }
  }
  return run;
}

// One expected finding: where ("file:line:col"), how, and a part of what is said.
struct ExpectedFinding {
  const char* where;
  const char* severity;
  const char* says;
};

}  // namespace guide::testing
