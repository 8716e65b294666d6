#include "VideoApp.h"

#include <gtest/gtest.h>

#include "navigation/LoadData.h"
#include "navigation/SettingsLoader.h"
#include "navigation/Undo.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/ui/Text.h"

namespace mediatest {

VideoApp::VideoApp(const std::vector<std::string>& sources) {
  engine::Log::instance().setEcho(false);
  engine::Log::instance().clear();
  LoadData::ResetState();
  SettingsLoader::settings.reset();
  Assets::Scripts::Undo::stack.clear();
  content_.write("data/settings.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<settings><title>Videos</title><defaultLanguage>en</defaultLanguage></settings>)");
  std::string buttons;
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
  app_ = std::make_unique<guide::App>(options);
  driver_ = std::make_unique<guide::Driver>(*app_, out_);
  std::istringstream none;
  driver_->run(none);  // the first stage is built and set up
}

void VideoApp::addClip(const std::string& relative, const std::filesystem::path& file) {
  std::filesystem::create_directories((content_.path / relative).parent_path());
  std::filesystem::copy_file(file, content_.path / relative, std::filesystem::copy_options::overwrite_existing);
}

void VideoApp::run(std::string_view commands) {
  std::istringstream lines{std::string(commands)};
  std::string line;
  while (std::getline(lines, line)) EXPECT_TRUE(driver_->execute(line)) << line << "\n" << out_.str();
}

engine::DisplayObject& VideoApp::at(std::string_view target) {
  auto t = guide::parseTarget(target);
  engine::DisplayObject* o = t ? guide::resolveTarget(world(), *t) : nullptr;
  if (o == nullptr) throw std::runtime_error("no object " + std::string(target));
  return *o;
}

std::string VideoApp::text(std::string_view target) { return at(target).get<engine::Text>().text; }

bool VideoApp::logged(std::string_view text) const {
  for (const auto& l : engine::Log::instance().lines())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace mediatest
