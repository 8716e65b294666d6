#include "app/ContactSheet.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <ostream>

#include "app/ChangeFaults.h"
#include "app/Registration.h"
#include "documents/DocumentReader.h"
#include "documents/entities/scenes/Scenes.h"
#include "navigation/LoadData.h"
#include "platform/io/Preferences.h"
#include "platform/ui/Image.h"

namespace guide {

namespace fs = std::filesystem;
using namespace Assets::Scripts::Entities;

namespace {

// Frames for a screen to settle (its slider snaps) before it is drawn.
constexpr int kSettlingFrames = 44;

// Every action a document's taps can perform, in the order a visitor meets them.
template <class Screen>
std::vector<Screen> linksOf(const Scene& scene) {
  std::vector<Screen> out;
  auto add = [&](const std::optional<std::string>& a, const std::optional<std::string>& d) {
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

std::string html(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

}  // namespace

ContactSheet::ContactSheet(App& app, Drawing& drawing, fs::path out, std::ostream& err)
    : app_(app), drawing_(drawing), out_(std::move(out)), err_(err) {}

std::vector<std::string> ContactSheet::languages(const fs::path& content) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(content / "data", ec))
    if (entry.is_directory(ec)) out.push_back(entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

ContactSheet::~ContactSheet() { app_.store().recordRequests(nullptr); }

std::string ContactSheet::fileName(const Screen& s) {
  std::string name = s.action + "-" + s.data;
  for (char& c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) c = '_';
  return name + ".png";
}

ContactSheet::Shot ContactSheet::draw(const std::string& language, const Screen& screen) {
  Shot shot;
  // Each screen starts as if opened in this language, with nothing left from the last one.
  app_.preferences().set("language", language);
  resetProcessState();
  LoadData::action = screen.action;
  LoadData::data = screen.data;
  requests_.clear();
  app_.store().recordRequests(&requests_);
  app_.world().loadStage(screen.action);
  drawing_.setDrawing(false);
  for (int i = 0; i < kSettlingFrames; ++i) app_.frame();
  drawing_.setDrawing(true);
  app_.frame();
  app_.store().recordRequests(nullptr);
  shot.uses = requests_.take();
  // Pictures drawn from the cache are not asked of the store again.
  app_.world().visit(true, [&](engine::DisplayObject& o) {
    if (const auto* image = o.tryGet<engine::Image>(); image != nullptr && image->hasPicture())
      shot.uses.insert({image->picture, engine::ResourceKind::Picture});
    return true;
  });
  shot.language = LoadData::language.value_or(language);
  shot.hasStage = app_.world().activeStage() == screen.action;
  if (!shot.hasStage) return shot;
  const fs::path file = out_ / language / fileName(screen);
  std::string why;
  shot.written = drawing_.screenshot(file, why);
  if (!shot.written) err_ << file.string() << ": " << why << '\n';
  // Follow the document as the loader read it (after any language fallback).
  const auto text = app_.store().readText("data/" + shot.language + "/" + screen.data);
  if (!text || !isSceneAction(screen.action)) return shot;
  auto scene = readScene(screen.action, *text);
  if (!scene) return shot;
  for (const Screen& next : linksOf<Screen>(scene.value()))
    if (isSceneAction(next.action)) shot.links.push_back(next);
  return shot;
}

int ContactSheet::update() {
  std::map<Key, Shot> walked;
  int drawn = 0, written = 0;
  failures_ = 0;
  std::error_code ec;
  std::ofstream sheet(out_ / "index.html");
  sheet << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Guide screens</title><style>"
           "body{font-family:sans-serif;margin:24px;background:#eee}figure{display:inline-block;margin:8px;"
           "text-align:center;vertical-align:top}img{width:216px;border:1px solid #999;background:#fff}"
           "figcaption{font-size:12px;max-width:216px;word-wrap:break-word}</style></head><body>\n";
  for (const std::string& language : languages(app_.store().roots().front())) {
    sheet << "<h2>" << html(language) << "</h2>\n";
    fs::create_directories(out_ / language, ec);
    std::deque<Screen> queue{{"main", "main"}};
    std::set<Screen> seen{{"main", "main"}};
    while (!queue.empty()) {
      const Screen screen = queue.front();
      queue.pop_front();
      const Key key{language, screen};
      auto kept = shots_.find(key);
      if (kept == shots_.end() || kept->second.stale) {
        walked[key] = draw(language, screen);
        ++drawn;
      } else {
        walked[key] = std::move(kept->second);
      }
      const Shot& shot = walked[key];
      if (!shot.hasStage) {
        // A screen kind this build has no stage for is listed, not failed.
        sheet << "<figure><figcaption>" << html(screen.action + " " + screen.data) << ": no stage</figcaption></figure>\n";
        continue;
      }
      if (!shot.written) {
        ++failures_;
        continue;
      }
      ++written;
      const std::string picture = language + "/" + fileName(screen);
      sheet << "<figure><a href=\"" << html(picture) << "\"><img src=\"" << html(picture)
            << "\" loading=\"lazy\"></a><figcaption>" << html(screen.action + " " + screen.data)
            << "</figcaption></figure>\n";
      for (const Screen& next : shot.links)
        if (seen.insert(next).second) queue.push_back(next);
    }
  }
  sheet << "</body></html>\n";
  shots_ = std::move(walked);  // a screen no longer reached leaves the sheet
  if (drawn > 0)
    err_ << "guide shots: " << drawn << " of " << written << " screens drawn, in " << (out_ / "index.html").string()
         << '\n';
  return drawn;
}

void ContactSheet::changed(const std::vector<std::string>& files) {
  const fs::path& content = app_.store().roots().front();
  for (const std::string& file : files) {
    for (const engine::ResourceId& id : engine::ResourceStore::resourcesAt(file)) {
      std::vector<std::pair<const Key*, Shot*>> concerned;
      for (auto& [key, shot] : shots_)
        if (shot.uses.count(id) > 0) concerned.emplace_back(&key, &shot);
      std::optional<std::string> fault = changeFault(id, app_.assets(), app_.store(), content);
      for (const auto& [key, shot] : concerned) {
        if (fault || id.kind != engine::ResourceKind::Text) break;
        fault = screenDocumentFault(app_.store(), content, key->second.action, key->first, key->second.data);
      }
      if (fault) {
        err_ << "guide shots: " << *fault << '\n';  // the shots it concerns stay as they were
        continue;
      }
      app_.store().announceChange(id);
      for (const auto& [key, shot] : concerned) shot->stale = true;
    }
  }
}

}  // namespace guide
