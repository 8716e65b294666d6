#include <charconv>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Drawing.h"
#include "app/Driver.h"
#include "app/Inspect.h"
#include "app/Registration.h"
#include "app/Shots.h"
#include "app/check/CheckCommand.h"
#include "documents/cli/MarkupCommand.h"
#include "documents/cli/ReadCommand.h"
#include "platform/core/StartupTimes.h"
#include "platform/io/Log.h"

namespace {

constexpr const char* kUsage =
    "usage: guide run [OPTIONS]\n"
    "       guide drive [OPTIONS] [SCRIPT]     (guide drive --help lists its commands)\n"
    "       guide read KIND FILE     (KIND: main, list, info, infoFinal, infoAlt, gallery, model, settings)\n"
    "       guide markup < TEXT\n"
    "       guide check DIR [--coverage] [--json] [--resources DIR]\n"
    "       guide shots DIR --out OUT [--jobs N] [OPTIONS]\n";

void printDriveHelp() {
  std::cout << "usage: guide drive [OPTIONS] [SCRIPT]\n"
               "Runs the guide headless on a virtual clock (60 frames a second), reading commands from SCRIPT or\n"
               "standard input, one a line ('#' starts a comment). Each query answers with one JSON line.\n\n"
               "Options:\n"
            << guide::formatHelp(guide::optionsHelp()) << "\nCommands:\n"
            << guide::formatHelp(guide::Driver::help())
            << "\nTARGET is an object name (quoted when it holds spaces), optionally #K for the match K counted\n"
               "from 0, then any number of /N (child by index) or /Name (child by name) steps: footer/2,\n"
               "\"Image Slider\"/0/0/3, Tile#4.\n";
}

void printRunHelp() { std::cout << kUsage << "\nOptions:\n" << guide::formatHelp(guide::optionsHelp()); }

// With --startup-times, the breakdown of the start goes to standard error with the first
// complete frame.
void reportStartupWhenAsked(const guide::RunArguments& parsed) {
  if (!parsed.startupTimes) return;
  engine::StartupTimes::process().whenComplete([](const std::string& report) { std::cerr << report << std::flush; });
}

int drive(const std::vector<std::string>& args) {
  auto parsed = guide::parseRunArguments(args);
  if (parsed.help) {
    printDriveHelp();
    return 0;
  }
  reportStartupWhenAsked(parsed);
  if (parsed.positional.size() > 1) throw std::runtime_error("drive takes at most one script");
  guide::resetProcessState();
  guide::App app(parsed.app);
  if (parsed.audioOut) app.audio().recordTo(*parsed.audioOut);
  std::string why;
  auto drawing = guide::Drawing::attach(app, "headless", why);
  if (!drawing) engine::log("No drawing: " + why);
  guide::Driver driver(app, std::cout, [&](const std::string& file, std::string& error) {
    if (!drawing) {
      error = "no GL context could be made here";
      return false;
    }
    return drawing->screenshot(file, error);
  });
  if (parsed.positional.empty()) return driver.run(std::cin);
  std::ifstream script(parsed.positional[0]);
  if (!script) throw std::runtime_error("cannot read " + parsed.positional[0]);
  return driver.run(script);
}

int shots(std::vector<std::string> args) {
  std::optional<std::filesystem::path> out;
  unsigned jobs = guide::defaultShotJobs();
  for (std::size_t i = 0; i + 1 < args.size();) {
    if (args[i] == "--out") {
      out = args[i + 1];
    } else if (args[i] == "--jobs") {
      const std::string& n = args[i + 1];
      const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), jobs);
      if (ec != std::errc() || end != n.data() + n.size() || jobs == 0 || jobs > 256)
        throw std::runtime_error("--jobs takes a number from 1 to 256");
    } else {
      ++i;
      continue;
    }
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
  }
  auto parsed = guide::parseRunArguments(args);
  if (parsed.help) {
    printRunHelp();
    return 0;
  }
  if (!out || parsed.positional.size() != 1) throw std::runtime_error("shots takes DIR and --out OUT");
  if (parsed.audioOut) throw std::runtime_error("--audio-out goes with drive");
  if (parsed.startupTimes) throw std::runtime_error("--startup-times goes with run and drive");
  parsed.app.content = parsed.positional[0];
  return guide::runShots(parsed.app, *out, jobs, std::cerr);
}

// Whether the leak checker looks at this process as it ends: then everything is taken down.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif
#else
constexpr bool kLeakChecked = false;
#endif

// Once the window has closed nothing is left to keep: the preferences were written when they
// changed, and what the process holds (textures, the GL context, the window, decoders, the
// loaded stages) the system takes back at once, faster than taking it apart piece by piece.
void leaveAtOnce() {
  if constexpr (kLeakChecked) return;
  engine::Log::instance().flush();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(0);
}

int run(const std::vector<std::string>& args) {
  auto parsed = guide::parseRunArguments(args);
  if (parsed.help) {
    printRunHelp();
    return 0;
  }
  if (parsed.audioOut) throw std::runtime_error("--audio-out goes with drive");
  reportStartupWhenAsked(parsed);
  guide::resetProcessState();
  guide::App app(parsed.app);
  std::string why;
  if (auto window = guide::Drawing::attach(app, "window", why)) {
    window->run();
    leaveAtOnce();
    return 0;
  }
  // Without a display the guide can still be looked at: as a contact sheet of every screen.
  const auto out = std::filesystem::current_path() / "guide-shots";
  std::cerr << "guide run: no window can be opened here (" << why << "); writing every screen to "
            << (out / "index.html").string() << " instead.\n";
  return guide::runShots(parsed.app, out, guide::defaultShotJobs(), std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  engine::StartupTimes::process().begin();
  // Pictures pass through buffers of tens of megabytes while they are decoded and shrunk. A fixed
  // threshold keeps every such buffer mapped on its own, so it goes back to the system when freed;
  // with the allocator's sliding threshold they would pile up in the heap as a gallery is paged.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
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
    if (command == "shots") return shots(args);
    if (command == "check") return guide::runCheckCommand(args, std::cout);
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
