/*
 * Generates a small guide with one video button for each source, runs the real app on it and can
 * read back the drawn picture. The constructor resets process-wide state and writes the documents
 * before it makes the app, then the optional drawing and last the driver, whose screenshot
 * callback uses that drawing. Tests send commands through run() and inspect objects, log lines or
 * pixels.
 */
#include "VideoApp.h"

#include <SDL.h>
#include <SDL_image.h>

#include "DrivenApp.h"
#include "platform/ui/Text.h"

namespace mediatest {

VideoApp::VideoApp(const std::vector<std::string>& sources, bool drawn, engine::Vector2 screen) {
  resetProcessState();
  content_.write("data/settings.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<settings><title>Videos</title><defaultLanguage>en</defaultLanguage></settings>)");
  std::string buttons;
  // Buttons follow the order of the sources, so footer/N plays sources[N]. A source goes into the
  // XML as it is, so it must already be valid element text.
  for (const auto& s : sources)
    buttons += "<button><icon>icons/Video</icon><action>video</action><data>" + s + "</data></button>";
  content_.write("data/en/main.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<scene>
  <type>main</type>
  <header><title>Home</title><buttons>
    <button><icon></icon><action></action><data></data></button>
    <button><icon></icon><action></action><data></data></button>
  </buttons></header>
  <footer><buttons>)" + buttons + R"(</buttons></footer>
  <body><tiles><tilegroup>
    <tile><icon>icons/Info</icon><text>Page</text><action>none</action><data></data></tile>
  </tilegroup></tiles></body>
</scene>)");
  guide::AppOptions options;
  options.content = content_.path;
  options.preferences = content_.path / "preferences";
  options.screenSize = screen;
  app_ = std::make_unique<guide::App>(options);
  std::string why;
  if (drawn) drawing_ = guide::Drawing::attach(*app_, "headless", why);
  // The callback captures this, so the object must stay where it is, which the deleted copy
  // operations ensure. Without a drawing, a screenshot command fails with an error text.
  driver_ = std::make_unique<guide::Driver>(*app_, out_, [this](const std::string& file, std::string& error) {
    if (drawing_) return drawing_->screenshot(file, error);
    error = "not drawn";
    return false;
  });
  std::istringstream none;
  driver_->run(none);  // the first stage is built and set up
}

VideoApp::~VideoApp() {
  // The driver goes first because its callback uses the drawing, and the drawing goes before the
  // app it is attached to.
  driver_.reset();
  drawing_.reset();
}

VideoApp::Frame VideoApp::lastFrame() {
  Frame f;
  std::string why;
  const auto file = content_.path / "frame.png";
  // Without a drawing, or when the screenshot fails, the frame stays empty with width and height
  // 0.
  if (!drawing_ || !drawing_->screenshot(file, why)) return f;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) return f;
  // Whatever format the PNG loads as, this gives three bytes a pixel in the order red, green,
  // blue.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  f.width = s->w;
  f.height = s->h;
  for (int y = 0; y < s->h; ++y) {
    // A surface row can be padded beyond width * 3 bytes, so rows are found by pitch and copied
    // singly, which leaves rgb without gaps.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    f.rgb.insert(f.rgb.end(), row, row + s->w * 3);
  }
  SDL_FreeSurface(s);
  return f;
}

std::array<int, 3> VideoApp::Frame::at(int x, int yFromTop) const {
  // With a width of 4, the pixel at x 1, y 2 starts at (2 * 4 + 1) * 3 = 27. The coordinates are
  // not checked and must lie inside a frame that was drawn.
  const std::size_t i =
      (static_cast<std::size_t>(yFromTop) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

void VideoApp::addClip(const std::string& relative, const std::filesystem::path& file) {
  std::filesystem::create_directories((content_.path / relative).parent_path());
  std::filesystem::copy_file(file, content_.path / relative, std::filesystem::copy_options::overwrite_existing);
}

void VideoApp::run(std::string_view commands) { runCommands(*driver_, out_, commands); }

engine::DisplayObject& VideoApp::at(std::string_view target) { return objectAt(world(), target); }

std::string VideoApp::text(std::string_view target) { return at(target).get<engine::Text>().text; }

bool VideoApp::logged(std::string_view text) const {
  // The constructor clears the log, so lines from an earlier test's app cannot match.
  for (const auto& l : engine::Log::instance().lines())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace mediatest
