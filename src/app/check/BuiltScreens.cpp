#include "app/check/BuiltScreens.h"

#include <memory>
#include <string>

#include "app/App.h"
#include "app/Registration.h"
#include "app/check/ModelFraming.h"
#include "app/check/TextFitCheck.h"
#include "navigation/LoadData.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/text/FontTextMeasurer.h"
#include "platform/backend/text/FontLibrary.h"
#include "platform/io/Log.h"

namespace guide::check {

namespace {

// Frames from asking for the stage to a screen built and laid out.
constexpr int kFramesToBuild = 3;

// The builds write the failures of broken documents to the log, which the check reports its own way.
class QuietLog {
 public:
  QuietLog() { engine::Log::instance().setEcho(false); }
  ~QuietLog() {
    engine::Log::instance().flush();  // the repeats of quiet lines stay quiet
    engine::Log::instance().setEcho(true);
  }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
};

// As a visitor would meet it: the document in its own language, nothing left of another screen.
bool open(App& app, const ReadScreen& screen) {
  resetProcessState();
  app.preferences().set("language", screen.language);
  LoadData::action = screen.kind;
  LoadData::data = screen.name;
  app.world().loadStage(screen.kind);
  for (int i = 0; i < kFramesToBuild; ++i) app.frame();
  return app.world().activeStage() == screen.kind;
}

}  // namespace

void checkBuiltScreens(CheckContext& context, const std::vector<ReadScreen>& screens) {
  const auto& roots = context.store().roots();
  if (screens.empty() || roots.size() < 2) return;
  std::unique_ptr<engine::backend::FontLibrary> fonts;
  try {
    fonts = engine::backend::FontLibrary::open(engine::backend::FontLibrary::defaultFolders(roots));
  } catch (const engine::backend::BackendError& e) {
    context.report().warning("fonts", 0, 0,
                             std::string("titles and tile captions are not measured: the interface ") + e.what());
  }
  std::unique_ptr<engine::backend::FontTextMeasurer> measurer;
  if (fonts) measurer = std::make_unique<engine::backend::FontTextMeasurer>(*fonts);
  AppOptions options;
  options.content = roots[0];
  options.resources = roots[1];
  options.preferencesInMemory = true;
  options.screenSize = kMeasuredScreen;
  const QuietLog quiet;
  {
    App app(options);
    if (measurer) app.ui().setTextMeasurer(measurer.get());
    for (const ReadScreen& screen : screens) {
      if (screen.document == nullptr || screen.document->root() == nullptr || !open(app, screen)) continue;
      if (measurer) checkTextFit(screen, app, *measurer, context.report());
      if (screen.kind == "model") checkModelFraming(screen, app.world(), context.report());
    }
  }
  resetProcessState();
}

}  // namespace guide::check
