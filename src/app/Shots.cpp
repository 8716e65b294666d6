#include "app/Shots.h"

#include <deque>
#include <fstream>
#include <ostream>
#include <set>

#include "app/Drawing.h"
#include "app/Registration.h"
#include "documents/DocumentReader.h"
#include "documents/entities/scenes/Scenes.h"
#include "navigation/LoadData.h"
#include "platform/io/Preferences.h"

namespace guide {

namespace fs = std::filesystem;
using namespace Assets::Scripts::Entities;

namespace {

struct Screen {
  std::string action;
  std::string data;
  friend auto operator<=>(const Screen&, const Screen&) = default;
};

// Every action a document's taps can perform, in the order a visitor meets them.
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

std::string fileName(const Screen& s) {
  std::string name = s.action + "-" + s.data;
  for (char& c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) c = '_';
  return name + ".png";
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

int runShots(const AppOptions& baseOptions, const fs::path& out, std::ostream& err) {
  std::vector<std::string> languages;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(baseOptions.content / "data", ec))
    if (entry.is_directory()) languages.push_back(entry.path().filename().string());
  std::sort(languages.begin(), languages.end());
  if (languages.empty()) {
    err << "guide shots: no languages under " << (baseOptions.content / "data").string() << '\n';
    return 1;
  }
  fs::create_directories(out, ec);
  AppOptions options = baseOptions;
  options.preferences = out / "preferences";  // never the user's own
  App app(options);
  std::string why;
  auto drawing = Drawing::attach(app, "headless", why);
  if (!drawing) {
    err << "guide shots: no drawing here: " << why << '\n';
    return 1;
  }
  std::ofstream sheet(out / "index.html");
  sheet << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Guide screens</title><style>"
           "body{font-family:sans-serif;margin:24px;background:#eee}figure{display:inline-block;margin:8px;"
           "text-align:center;vertical-align:top}img{width:216px;border:1px solid #999;background:#fff}"
           "figcaption{font-size:12px;max-width:216px;word-wrap:break-word}</style></head><body>\n";
  int failures = 0, shots = 0;
  for (const std::string& language : languages) {
    sheet << "<h2>" << html(language) << "</h2>\n";
    fs::create_directories(out / language, ec);
    std::deque<Screen> queue{{"main", "main"}};
    std::set<Screen> seen{{"main", "main"}};
    while (!queue.empty()) {
      const Screen screen = queue.front();
      queue.pop_front();
      // Each screen starts as if opened in this language, with nothing left from the last one.
      app.preferences().set("language", language);
      resetProcessState();
      LoadData::action = screen.action;
      LoadData::data = screen.data;
      app.world().loadStage(screen.action);
      drawing->setDrawing(false);
      for (int i = 0; i < 44; ++i) app.frame();  // the slider settles
      drawing->setDrawing(true);
      app.frame();
      const fs::path file = out / language / fileName(screen);
      if (app.world().activeStage() != screen.action) {
        // A screen kind this build has no stage for is listed, not failed.
        sheet << "<figure><figcaption>" << html(screen.action + " " + screen.data) << ": no stage</figcaption></figure>\n";
        continue;
      }
      if (!drawing->screenshot(file, why)) {
        err << file.string() << ": " << why << '\n';
        ++failures;
        continue;
      }
      ++shots;
      sheet << "<figure><a href=\"" << html(language + "/" + file.filename().string()) << "\"><img src=\""
            << html(language + "/" + file.filename().string()) << "\" loading=\"lazy\"></a><figcaption>"
            << html(screen.action + " " + screen.data) << "</figcaption></figure>\n";
      // Follow the document as the loader read it (after any language fallback).
      const std::string path = "data/" + LoadData::language.value_or(language) + "/" + screen.data;
      const auto text = app.store().readText(path);
      if (!text || !isSceneAction(screen.action)) continue;
      auto scene = readScene(screen.action, *text);
      if (!scene) continue;
      for (const Screen& next : linksOf(scene.value()))
        if (isSceneAction(next.action) && seen.insert(next).second) queue.push_back(next);
    }
  }
  sheet << "</body></html>\n";
  err << "guide shots: " << shots << " screens written to " << (out / "index.html").string() << '\n';
  return failures == 0 ? 0 : 1;
}

}  // namespace guide
