/*
 * Draws queued screens one at a time in this process. submit() queues a key, next() picks one with
 * pickNext and hands it to draw(), which resets the process state, loads the stage, lets it
 * settle, and takes the screenshot. The Shot it returns holds the outcome, the resources used, the
 * scene links found in the document and the log lines written meanwhile. The constructor changes
 * settings of the shared renderer and log, which the destructor puts back.
 */
#include "app/LocalPainter.h"

#include "app/Registration.h"
#include "documents/DocumentReader.h"
#include "documents/entities/scenes/Scenes.h"
#include "navigation/LoadData.h"
#include "platform/backend/Backend.h"
#include "platform/io/Log.h"
#include "platform/io/Preferences.h"
#include "platform/ui/Image.h"

namespace guide {

namespace fs = std::filesystem;
using namespace Assets::Scripts::Entities;

namespace {

// Frames for a screen to settle (its slider snaps) before it is drawn.
constexpr int kSettlingFrames = 44;

// Every action a document's taps can perform, in the order a visitor meets them.
std::vector<Screen> linksOf(const Scene& scene) {
  std::vector<Screen> out;
  auto add = [&](const std::optional<std::string>& a, const std::optional<std::string>& d) {
    // An entry without an action leads nowhere and is dropped; missing data becomes an empty
    // string. Duplicates stay in the list.
    if (a && !a->empty()) out.push_back({*a, d.value_or("")});
  };
  auto addImages = [&](const std::optional<Images>& images) {
    if (images)
      for (const auto& i : images->Image) add(i.Action, i.Data);
  };
  auto addParagraphs = [&](const std::optional<PList>& list) {
    if (list)
      for (const auto& p : list->P)
        if (p.Image) add(p.Image->Action, p.Image->Data);
  };
  if (scene.header && scene.header->buttons)
    for (const auto& b : *scene.header->buttons) add(b.action, b.data);
  if (scene.footer && scene.footer->buttons)
    for (const auto& b : *scene.footer->buttons) add(b.action, b.data);
  // The body differs by scene type, so each cast picks out the one that applies; header and footer
  // belong to every scene.
  if (auto* main = dynamic_cast<const Scenes::MainScene*>(&scene); main && main->body && main->body->Tiles)
    for (const auto& g : main->body->Tiles->Tilegroup)
      for (const auto& t : g.Tile) add(t.Action, t.Data);
  if (auto* list = dynamic_cast<const Scenes::ListScene*>(&scene); list && list->body && list->body->list)
    for (const auto& i : list->body->list->ListItem) add(i.Action, i.Data);
  if (auto* info = dynamic_cast<const Scenes::InfoScene*>(&scene); info && info->body) addImages(info->body->Images);
  if (auto* f = dynamic_cast<const Scenes::InfoFinalScene*>(&scene); f && f->body) {
    addImages(f->body->Images);
    addParagraphs(f->body->PList);
  }
  if (auto* alt = dynamic_cast<const Scenes::InfoAltScene*>(&scene); alt && alt->body) addParagraphs(alt->body->PList);
  return out;
}

}  // namespace

LocalPainter::LocalPainter(App& app, Drawing& drawing, fs::path out)
    : app_(app), drawing_(drawing), out_(std::move(out)) {
  drawing_.backend().renderer().pictures().setExactSizes(true);
  engine::Log::instance().setEcho(false);
  // Takes the lines already there and drops them, so that the first shot does not carry them.
  engine::Log::instance().takeNew();  // echoed already
}

LocalPainter::~LocalPainter() {
  app_.store().recordRequests(nullptr);
  drawing_.backend().renderer().pictures().setExactSizes(false);
  engine::Log::instance().setEcho(true);
}

Shot LocalPainter::draw(const ShotKey& key) {
  const Screen& screen = key.screen;
  Shot shot;
  // Each screen starts as if opened in this language, with nothing left from the last one.
  app_.preferences().set("language", key.language);
  // Has to come before action and data are set, because it puts the navigation state back to its
  // fresh values.
  resetProcessState();
  LoadData::action = screen.action;
  LoadData::data = screen.data;
  requests_.clear();
  // Recording starts before the stage loads, so that requests made while loading are counted.
  app_.store().recordRequests(&requests_);
  app_.world().loadStage(screen.action);
  drawing_.setDrawing(false);
  // These 44 frames run with drawing off; only the frame after them, the 45th, is drawn for the
  // screenshot.
  for (int i = 0; i < kSettlingFrames; ++i) app_.frame();
  drawing_.setDrawing(true);
  drawing_.backend().renderer().forgetGlyphs();
  app_.frame();
  // Ends the recording before the document is read again below, so that reading it for links does
  // not count as a use by the screen.
  app_.store().recordRequests(nullptr);
  shot.uses = requests_.take();
  // Pictures drawn from the cache are not asked of the store again.
  app_.world().visit(true, [&](engine::DisplayObject& o) {
    if (const auto* image = o.tryGet<engine::Image>(); image != nullptr && image->hasPicture())
      shot.uses.insert({image->picture, engine::ResourceKind::Picture});
    return true;
  });
  shot.language = LoadData::language.value_or(key.language);
  // If another stage is active, no file is written and no links are followed, but the uses and the
  // log are still returned.
  shot.hasStage = app_.world().activeStage() == screen.action;
  if (shot.hasStage) {
    const fs::path file = out_ / key.language / shotFileName(screen);
    // The file goes under the language asked for, even when the loader fell back to another. A key
    // for "de" that falls back to "en" is written to de/, while its links come from data/en/.
    shot.written = drawing_.screenshot(file, shot.error);
    // Follow the document as the loader read it (after any language fallback).
    const auto text = app_.store().readText("data/" + shot.language + "/" + screen.data);
    if (text && isSceneAction(screen.action))
      if (auto scene = readScene(screen.action, *text))
        for (const Screen& next : linksOf(scene.value()))
          if (isSceneAction(next.action)) shot.links.push_back(next);
  }
  // Taken last, so lines logged by the screenshot and by reading the document belong to this shot
  // as well.
  shot.log = engine::Log::instance().takeNew();
  return shot;
}

std::pair<ShotKey, Shot> LocalPainter::next() {
  // pickNext gives an index into pending_, which must not be empty here. The first call has no
  // previous screen and passes null.
  const auto at = pending_.begin() + static_cast<std::ptrdiff_t>(pickNext(pending_, last_ ? &*last_ : nullptr));
  // Moved out before the erase, which destroys the element.
  ShotKey key = std::move(*at);
  pending_.erase(at);
  last_ = key.screen;
  Shot shot = draw(key);
  return {std::move(key), std::move(shot)};
}

}  // namespace guide
