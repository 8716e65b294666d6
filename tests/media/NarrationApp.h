#pragma once
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "../platform/io/TempDir.h"
#include "app/App.h"
#include "app/Driver.h"
#include "platform/media/AudioSource.h"

namespace mediatest {

// The real app on the narration fixture guide (tests/fixtures/media/guide): a home screen whose
// footer plays "Sounds/a" and "Sounds/b", with tiles to a paragraph page and a gallery. The
// sounds are tones of the lengths asked for (see toneWav), so a test can make a clip of 272.4 or
// 3,723 seconds in a few MB. Process-wide state is put back first, as at a fresh start.
class NarrationApp {
 public:
  explicit NarrationApp(double secondsOfA = 10, double secondsOfB = 10);
  NarrationApp(const NarrationApp&) = delete;
  NarrationApp& operator=(const NarrationApp&) = delete;

  guide::App& app() { return *app_; }
  // One more file under the guide's content folder.
  void addFile(const std::string& relative, const std::string& bytes) { content_.write(relative, bytes); }
  engine::World& world() { return app_->world(); }
  // Driver commands, one a line; a command that fails fails the test.
  void run(std::string_view commands);
  engine::DisplayObject& at(std::string_view target);
  std::string text(std::string_view target);
  std::string picture(std::string_view target);
  // The narration player, or none.
  engine::AudioSource* player();
  // The current bar (LoadData::audioControl), or none.
  engine::DisplayObject* bar();
  float sliderValue();

 private:
  TempDir content_;
  std::unique_ptr<guide::App> app_;
  std::ostringstream out_;
  std::unique_ptr<guide::Driver> driver_;
};

}  // namespace mediatest
