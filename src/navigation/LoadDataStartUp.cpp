// The screen loader's start-up: settle the document, build the screen, then restore what the
// screen left behind (narration bar, scroll position, pending message).
#include "documents/DocumentReader.h"
#include "navigation/LoadData.h"
#include "navigation/NarrationToggle.h"
#include "navigation/ScreenKinds.h"
#include "navigation/SettingsLoader.h"
#include "navigation/Undo.h"
#include "platform/core/StartupTimes.h"
#include "platform/core/World.h"
#include "platform/io/DataFileError.h"
#include "platform/io/Log.h"
#include "platform/io/Preferences.h"
#include "platform/io/ResourceStore.h"
#include "services/GoogleDirections.h"
#include "services/Noty.h"

namespace {

std::string documentPath() { return "data/" + LoadData::language.value_or("") + "/" + LoadData::data.value_or(""); }

void resetDirections() { GoogleDirections::endCoordinates = {0, 0}; }

}  // namespace

std::string LoadData::FallbackLanguage() {
  return SettingsLoader::settings && SettingsLoader::settings->defaultLanguage ? *SettingsLoader::settings->defaultLanguage
                                                                               : std::string("rs");
}

void LoadData::setUp() {
  engine::World& w = world();
  // 1. Default screen: only the data is tested. The main screen needs its own stage (its tile
  // rows, its exit hint): in any other one, such as the stage "s" that a back step reloads with
  // the empty data it pushed itself, the tiles would pile up in a body not made for them.
  if (!data || data->empty()) {
    action = "main";
    data = "main";
    if (w.activeStage() != "main") {
      w.loadStage("main");
      return;
    }
  }
  // 2, 3. The document, in the current language or else the default one.
  // A file there that is refused or unreadable stops the build; only a missing one falls back.
  std::optional<engine::StartupTimes::Span> reading(std::in_place, engine::StartupPhase::Documents);
  engine::ResourceBytes read = w.store().load(documentPath(), engine::ResourceKind::Text);
  if (read.missing()) {
    language = FallbackLanguage();
    w.preferences().set("language", *language);
    read = w.store().load(documentPath(), engine::ResourceKind::Text);
    if (read.missing()) throw engine::Failure("no document " + documentPath() + " in any language");
  }
  if (!read.bytes) throw engine::Failure(read.problem());
  const std::string& text = *read.bytes;
  // 5. One touch only from here; the gallery turns multi-touch back on.
  w.input().multiTouchEnabled = false;
  // 6. Build by action.
  const std::string kind = action.value_or("");
  if (Assets::Scripts::Entities::isSceneAction(kind)) {
    auto scene = Assets::Scripts::Entities::readScene(kind, text);
    reading.reset();
    if (!scene) {
      const auto& e = scene.error();
      throw engine::Failure(engine::placeInFile(documentPath(), e.line, e.column, e.message));
    }
    const navigation::ScreenLayout* layout = navigation::screenLayout(kind);
    if (layout == nullptr) throw engine::Failure("no layout for the screen kind " + kind);
    (*layout)(scene.value(), *parent);
    if (kind != "main") resetDirections();
    if (kind == "list") imageIndex = 0;
  } else if (kind == "s") {
    Assets::Scripts::Undo::Add("s", "");
  } else {
    engine::log("Default hit in START()");
  }
  // 7. Narration bar, when a narration plays.
  navigation::recreateNarrationBar();
  // 8. Scroll position of "slider", when there is one with a rectangle.
  if (engine::DisplayObject* slider = w.find("slider"); slider != nullptr && slider->hasRect()) {
    slider->rect().anchoredPosition.y = lastSliderPosition;
    lastSliderPosition = 0;
  }
  // 9. Pending message.
  if (errorMessage && !errorMessage->empty()) {
    Noty::Show(*errorMessage, 10, "ui/Info", 0, 0, 0);
    errorMessage = "";
  }
}
