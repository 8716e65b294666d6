#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../platform/io/TempDir.h"
#include "app/App.h"
#include "app/Driver.h"
#include "platform/core/Math.h"

namespace engine {
class Image;
class Text;
inline void PrintTo(const Color& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
}  // namespace engine

namespace screenstest {

// The real app on the fixture guide, started on one screen: the stage of the action, built
// from the named document, as the loader does after a navigation. Every process-wide state is
// put back first, as a fresh start has it.
class ScreensApp {
 public:
  // before runs after the reset, just before the start: the navigation state a test needs.
  explicit ScreensApp(std::string action = "main", std::optional<std::string> data = std::nullopt,
                      std::optional<std::string> language = std::nullopt, const std::function<void()>& before = {});

  ScreensApp(const ScreensApp&) = delete;
  ScreensApp& operator=(const ScreensApp&) = delete;

  engine::World& world() { return app_->world(); }
  // Runs driver commands, one a line; a command that fails fails the test.
  void run(std::string_view commands);
  // The answers of the commands run so far, one JSON line each.
  std::vector<std::string> answers() const;

  // An object by a driver target ("Tile#1/0"); a failure of the test when there is none.
  engine::DisplayObject& at(std::string_view target);
  std::string text(std::string_view target);
  std::string picture(std::string_view target);
  engine::Color colour(std::string_view target);
  bool active(std::string_view target);
  // The diagnostic lines written since the app started.
  std::vector<std::string> log() const;

 private:
  TempDir prefs_;
  std::unique_ptr<guide::App> app_;
  std::ostringstream out_;
  std::unique_ptr<guide::Driver> driver_;
  std::uint64_t firstLogLine_ = 0;
};

constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace screenstest
