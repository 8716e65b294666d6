/*
 * Starts the whole app inside a test and gives short ways to command it and to look into it. The
 * constructor resets the shared process state, sets up the navigation, and lets a driver build the
 * first stage; after that run() feeds the driver, whose answers pile up in out_, and the lookups
 * go through at().
 */
#include "ScreensApp.h"

#include <gtest/gtest.h>

#include "app/Registration.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace screenstest {

// The order matters. The log position is taken first, so log() also holds what the start writes;
// LoadData is filled after the reset, which would clear it. The language needs the app's
// preferences, but must be set before the driver starts the app. Without data, the action just
// names the first stage.
ScreensApp::ScreensApp(std::string action, std::optional<std::string> data, std::optional<std::string> language,
                       const std::function<void()>& before) {
  engine::Log::instance().setEcho(false);
  firstLogLine_ = engine::Log::instance().written();
  guide::resetProcessState();
  if (data) {
    LoadData::action = action;
    LoadData::data = data;
  }
  guide::AppOptions options;
  options.content = std::string(GUIDE_SOURCE_DIR) + "/tests/fixtures/screens/guide";
  options.preferences = prefs_.path / "preferences";
  options.firstStage = action;
  app_ = std::make_unique<guide::App>(options);
  if (language) app_->preferences().set("language", *language);
  if (before) before();
  driver_ = std::make_unique<guide::Driver>(*app_, out_);
  std::istringstream none;
  driver_->run(none);  // starts the app: the first stage is built and set up
}

void ScreensApp::run(std::string_view commands) {
  // A failed command does not stop the ones after it; the failure shows the line and all answers
  // so far.
  std::istringstream lines{std::string(commands)};
  std::string line;
  while (std::getline(lines, line)) EXPECT_TRUE(driver_->execute(line)) << line << "\n" << out_.str();
}

std::vector<std::string> ScreensApp::answers() const {
  std::vector<std::string> out;
  std::istringstream lines(out_.str());
  std::string line;
  while (std::getline(lines, line)) out.push_back(line);
  return out;
}

// Throws both for a target that cannot be parsed and for one that matches nothing, so the
// reference is valid and the helpers below need no null check.
engine::DisplayObject& ScreensApp::at(std::string_view target) {
  auto t = guide::parseTarget(target);
  engine::DisplayObject* o = t ? guide::resolveTarget(world(), *t) : nullptr;
  if (o == nullptr) throw std::runtime_error("no object " + std::string(target));
  return *o;
}

std::string ScreensApp::text(std::string_view target) { return at(target).get<engine::Text>().text; }
std::string ScreensApp::picture(std::string_view target) { return at(target).get<engine::Image>().picture; }
engine::Color ScreensApp::colour(std::string_view target) { return at(target).get<engine::Image>().color; }
// Asks for the whole hierarchy: an active object under an inactive parent gives false, and a
// missing one throws.
bool ScreensApp::active(std::string_view target) { return at(target).activeInHierarchy(); }

std::vector<std::string> ScreensApp::log() const { return engine::Log::instance().since(firstLogLine_); }

}  // namespace screenstest
