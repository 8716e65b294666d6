/*
 * Runs the real app on a temporary copy of the fixture guide and lets tests work it through text
 * commands. The constructor resets process-wide state and writes the content before it creates the
 * app and then the driver, which refers to both the app and the answer stream. Tests then
 * alternate between run() and the lookups. Those go through objectAt, which throws for an unknown
 * target, whereas player() and bar() can return null.
 */
#include "NarrationApp.h"

#include "../platform/media/TestWav.h"
#include "DrivenApp.h"
#include "navigation/LoadData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace mediatest {

NarrationApp::NarrationApp(double secondsOfA, double secondsOfB) {
  resetProcessState();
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

void NarrationApp::run(std::string_view commands) { runCommands(*driver_, out_, commands); }

engine::DisplayObject& NarrationApp::at(std::string_view target) { return objectAt(world(), target); }

std::string NarrationApp::text(std::string_view target) { return at(target).get<engine::Text>().text; }
std::string NarrationApp::picture(std::string_view target) { return at(target).get<engine::Image>().picture; }
engine::AudioSource* NarrationApp::player() { return world().findFirst<engine::AudioSource>(); }
engine::DisplayObject* NarrationApp::bar() { return LoadData::audioControl.get(); }
// The slider is the bar's second child, the same object as target AudioControl/1. A bar must exist
// when this is called.
float NarrationApp::sliderValue() { return bar()->child(1).get<engine::Slider>().value(); }

}  // namespace mediatest
