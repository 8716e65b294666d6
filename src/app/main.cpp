#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/Inspect.h"
#include "documents/cli/MarkupCommand.h"
#include "documents/cli/ReadCommand.h"

namespace {

constexpr const char* kUsage =
    "usage: guide run [--content DIR] [--prefs FILE]\n"
    "       guide drive [--content DIR] [--prefs FILE] [--size WxH] [SCRIPT]\n"
    "       guide read KIND FILE     (KIND: main, list, info, infoFinal, infoAlt, gallery, model, settings)\n"
    "       guide markup < TEXT\n";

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
    if (command == "read") {
      if (args.size() != 2) throw std::runtime_error("read takes KIND and FILE");
      return Assets::Scripts::Cli::runReadCommand(args[0], args[1], std::cout);
    }
    if (command == "markup") {
      std::ios::sync_with_stdio(false);
      return Assets::Scripts::Cli::runMarkupCommand(std::cin, std::cout);
    }
  } catch (const std::exception& e) {
    std::cerr << "guide " << command << ": " << e.what() << '\n';
    return 2;
  }
  std::cerr << kUsage;
  return 2;
}
