#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/Inspect.h"

namespace {

constexpr const char* kUsage =
    "usage: guide run [--content DIR] [--prefs FILE]\n"
    "       guide drive [--content DIR] [--prefs FILE] [--size WxH] [SCRIPT]\n";

int drive(const std::vector<std::string>& args) {
  auto parsed = guide::parseRunArguments(args);
  if (parsed.positional.size() > 1) throw std::runtime_error("drive takes at most one script");
  guide::App app(parsed.app);
  guide::Driver driver(app, std::cout);
  if (parsed.positional.empty()) return driver.run(std::cin);
  std::ifstream script(parsed.positional[0]);
  if (!script) throw std::runtime_error("cannot read " + parsed.positional[0]);
  return driver.run(script);
}

int run(const std::vector<std::string>& args) {
  auto parsed = guide::parseRunArguments(args);
  guide::App app(parsed.app);
  std::cerr << "This build has no window yet; running the guide headless for one second.\n";
  app.start();
  for (int i = 0; i < 60; ++i) app.frame();
  std::cout << guide::navigationStateJson() << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string command = args.front();
  args.erase(args.begin());
  try {
    if (command == "drive") return drive(args);
    if (command == "run") return run(args);
  } catch (const std::exception& e) {
    std::cerr << "guide " << command << ": " << e.what() << '\n';
    return 2;
  }
  std::cerr << kUsage;
  return 2;
}
