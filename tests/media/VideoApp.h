#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../platform/io/TempDir.h"
#include "app/App.h"
#include "app/Drawing.h"
#include "app/Driver.h"
#include "media/VideoController.h"
#include "platform/media/VideoPlayer.h"

namespace mediatest {

// The real app on a guide whose home screen has one footer button a video source, "video" with
// that data: footer/0 plays the first, on a portrait screen of the size given. Clips are copied into the guide's
// content folder. Drawn headless when asked (then `screenshot` works). Process-wide state is put back first, as at a
// fresh start.
class VideoApp {
 public:
  explicit VideoApp(const std::vector<std::string>& sources, bool drawn = false, engine::Vector2 screen = {1080, 1920});
  ~VideoApp();
  VideoApp(const VideoApp&) = delete;
  VideoApp& operator=(const VideoApp&) = delete;

  // One more file under the guide's content folder, a copy of file.
  void addClip(const std::string& relative, const std::filesystem::path& file);
  void addFile(const std::string& relative, const std::string& bytes) { content_.write(relative, bytes); }
  guide::App& app() { return *app_; }
  engine::World& world() { return app_->world(); }
  // Driver commands, one a line; a command that fails fails the test.
  void run(std::string_view commands);
  engine::DisplayObject& at(std::string_view target);
  std::string text(std::string_view target);
  bool shown(std::string_view target) { return at(target).activeInHierarchy(); }
  engine::VideoPlayer& player() { return at("VideoCamera").get<engine::VideoPlayer>(); }
  VideoController& controller() { return at("Controller").get<VideoController>(); }
  // Lines of the log since the app started, and whether one holds the text.
  bool logged(std::string_view text) const;
  // The last frame drawn, RGB rows top first; empty when the app is not drawn.
  struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    std::array<int, 3> at(int x, int yFromTop) const;
  };
  Frame lastFrame();

 private:
  TempDir content_;
  std::unique_ptr<guide::App> app_;
  std::unique_ptr<guide::Drawing> drawing_;
  std::ostringstream out_;
  std::unique_ptr<guide::Driver> driver_;
};

}  // namespace mediatest
