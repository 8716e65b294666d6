// The kinds of backend and what they have in common.
#include "platform/backend/BackendTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"

namespace engine::backend {
namespace {

// The names are compared in order, so moving a row of the table fails here too. An unknown name
// throws instead of giving back a null backend.
TEST(BackendTable, NamesTheWindowAndHeadlessBackendsAndRefusesOthers) {
  std::vector<std::string> names;
  for (const BackendKind& kind : backendKinds()) names.emplace_back(kind.name);
  EXPECT_EQ(names, (std::vector<std::string>{"window", "headless"}));
  ResourceStore store;
  EXPECT_THROW(openBackend("vulkan", store), BackendError);
}

// Sets variables of the environment for the scope, and puts them back after.
class Environment {
 public:
  void unset(const char* name) {
    const char* v = std::getenv(name);
    // The value is copied before the variable is removed, since the pointer from getenv need not
    // stay valid after that. An empty optional records that the variable was not set.
    saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    ::unsetenv(name);
  }
  ~Environment() {
    // A variable that was not set before has nothing to restore and simply stays unset.
    for (const auto& [name, value] : saved_)
      if (value) ::setenv(name, value->c_str(), 1);
  }

 private:
  // Names are kept as bare pointers, so callers must pass strings that outlive this object, such
  // as literals.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(BackendTable, AWindowNeedsADisplay) {
  Environment env;
  // SDL_VIDEODRIVER goes as well, because it can choose a driver that needs no display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) env.unset(name);
  ResourceStore store;
  try {
    openBackend("window", store);
    FAIL() << "a window opened without a display";
  } catch (const BackendError& e) {
    EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
  }
}

TEST(BackendTable, TheHeadlessBackendStepsTheVirtualClockUntilTheAppQuits) {
  Log::instance().setEcho(false);
  ResourceStore store;
  std::unique_ptr<Backend> headless;
  try {
    headless = openBackend("headless", store, {{64, 48}});
  } catch (const BackendError& e) {
    // A machine that cannot open this backend skips the test instead of failing it.
    GTEST_SKIP() << e.what();
  }
  EXPECT_EQ(headless->systemServices(), nullptr) << "the app's own recording services stay";
  EXPECT_EQ(headless->audioOutput(), nullptr);
  RecordingSystemServices services;
  World world;
  world.setSystem(&services);
  world.setScreenSize({64, 48});
  world.addSystem(&headless->drawSystem());
  EXPECT_TRUE(headless->step(world));
  // Quit is asked for before run, which still completes one frame. With the step above that makes
  // two frames of 1/60 second, however long they really took.
  services.quit();
  headless->run(world);  // one frame, then it ends
  EXPECT_EQ(world.frameCount(), 2u);
  EXPECT_DOUBLE_EQ(world.time(), 2.0 / 60.0);
  const auto file = std::filesystem::temp_directory_path() / "guide-backend-table.png";
  std::string error;
  EXPECT_TRUE(headless->screenshot(file, error)) << error;
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine::backend
