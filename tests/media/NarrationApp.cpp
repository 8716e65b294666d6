#include "NarrationApp.h"

#include <gtest/gtest.h>

#include "../platform/media/TestWav.h"
#include "navigation/LoadData.h"
#include "navigation/SettingsLoader.h"
#include "navigation/Undo.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace mediatest {

NarrationApp::NarrationApp(double secondsOfA, double secondsOfB) {
  engine::Log::instance().setEcho(false);
  engine::Log::instance().clear();
  LoadData::ResetState();
  SettingsLoader::settings.reset();
  Assets::Scripts::Undo::stack.clear();
  // The documents of the fixture guide; its sounds are replaced by tones of the lengths asked for.
  std::filesystem::copy(std::string(GUIDE_SOURCE_DIR) + "/tests/fixtures/media/guide/data", content_.path / "data",
                        std::filesystem::copy_options::recursive);
  content_.write("Sounds/a.wav", toneWav(secondsOfA));
  content_.write("Sounds/b.wav", toneWav(secondsOfB));
  guide::AppOptions options;
  options.content = content_.path;
  options.preferences = content_.path / "preferences";
  app_ = std::make_unique<guide::App>(options);
  driver_ = std::make_unique<guide::Driver>(*app_, out_);
  std::istringstream none;
  driver_->run(none);  // the first stage is built and set up
}

void NarrationApp::run(std::string_view commands) {
  std::istringstream lines{std::string(commands)};
  std::string line;
  while (std::getline(lines, line)) EXPECT_TRUE(driver_->execute(line)) << line << "\n" << out_.str();
}

engine::DisplayObject& NarrationApp::at(std::string_view target) {
  auto t = guide::parseTarget(target);
  engine::DisplayObject* o = t ? guide::resolveTarget(world(), *t) : nullptr;
  if (o == nullptr) throw std::runtime_error("no object " + std::string(target));
  return *o;
}

std::string NarrationApp::text(std::string_view target) { return at(target).get<engine::Text>().text; }
std::string NarrationApp::picture(std::string_view target) { return at(target).get<engine::Image>().picture; }
engine::AudioSource* NarrationApp::player() { return world().findFirst<engine::AudioSource>(); }
engine::DisplayObject* NarrationApp::bar() { return LoadData::audioControl.get(); }
float NarrationApp::sliderValue() { return bar()->child(1).get<engine::Slider>().value(); }

}  // namespace mediatest
