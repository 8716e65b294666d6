#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Driver.h"
#include "navigation/LoadData.h"
#include "navigation/SettingsLoader.h"
#include "navigation/Undo.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"

// What the test apps that drive the real app share: header-only, so any test target can use it.
namespace mediatest {

// Process-wide state put back, as at a fresh start of the app.
inline void resetProcessState() {
  engine::Log::instance().setEcho(false);
  engine::Log::instance().clear();
  LoadData::ResetState();
  SettingsLoader::settings.reset();
  Assets::Scripts::Undo::stack.clear();
}

// Driver commands, one a line; a command that fails fails the test, with what the driver answered.
inline void runCommands(guide::Driver& driver, const std::ostringstream& answers, std::string_view commands) {
  std::istringstream lines{std::string(commands)};
  std::string line;
  while (std::getline(lines, line)) EXPECT_TRUE(driver.execute(line)) << line << "\n" << answers.str();
}

// The object a driver target names; throws when there is none.
inline engine::DisplayObject& objectAt(engine::World& world, std::string_view target) {
  auto t = guide::parseTarget(target);
  engine::DisplayObject* o = t ? guide::resolveTarget(world, *t) : nullptr;
  if (o == nullptr) throw std::runtime_error("no object " + std::string(target));
  return *o;
}

}  // namespace mediatest
