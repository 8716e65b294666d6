#pragma once
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/io/StageFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"

namespace uitest {

using engine::DisplayObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// Stages held as texts.
class TextStages : public engine::AssetSource {
 public:
  std::map<std::string, std::string, std::less<>> stages;

  bool hasStage(std::string_view name) const override { return stages.find(name) != stages.end(); }
  void buildStage(engine::World& world, std::string_view name) override {
    plans_.push_back(engine::parseStageFile(stages.find(name)->second, std::string(name), false,
                                            [](std::string_view) -> const engine::StagePlan& {
                                              throw engine::Failure("no templates here");
                                            }));
    engine::buildObjects(world, *plans_.back(), nullptr);
  }
  DisplayObject& instantiate(engine::World&, std::string_view) override { throw engine::Failure("no templates"); }

 private:
  std::vector<std::unique_ptr<engine::StagePlan>> plans_;
};

inline std::string fixture(const std::string& name) {
  std::ifstream in(std::string(GUIDE_SOURCE_DIR) + "/tests/fixtures/ui/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A world with the interface system, a quiet log, and a finger to press with. Frames last 1/60 s.
struct UiWorld {
  explicit UiWorld(Vector2 screen = {1080, 1920}) {
    engine::Log::instance().setEcho(false);
    engine::Log::instance().clear();
    engine::registerUiComponents();
    world.setScreenSize(screen);
    world.setAssets(&stages);
    world.addSystem(&ui);
  }

  void frame() { world.frame(1.0 / 60.0, raw); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void touch(Vector2 p) {
    raw.contacts = {{0, p}};
    frame();
  }
  void moveTo(Vector2 p) { touch(p); }
  void lift() {
    raw.contacts.clear();
    frame();
  }
  void tap(Vector2 p) {
    touch(p);
    lift();
  }
  // Down at from, then by in equal steps over the given frames, then up.
  void drag(Vector2 from, Vector2 by, int steps = 10) {
    touch(from);
    for (int i = 1; i <= steps; ++i) moveTo(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
    lift();
  }

  // A canvas at the default reference resolution; with the default screen it scales by 1.
  DisplayObject& canvas() {
    DisplayObject& c = world.createRoot("Canvas");
    c.addRect();
    c.add<engine::Canvas>();
    return c;
  }

  void loadStage(const std::string& text) {
    stages.stages["test"] = text;
    world.loadStage("test");
    frame();
  }

  engine::UiSystem ui;
  TextStages stages;
  engine::World world;
  engine::RawInput raw;
};

// A child placed by its lower-left corner and size inside a parent anchored at its lower left.
inline DisplayObject& box(DisplayObject& parent, const std::string& name, Vector2 lowerLeft, Vector2 size) {
  DisplayObject& o = parent.addChild(name);
  if (!o.hasRect()) o.addRect();
  RectTransform& r = o.rect();
  r.anchorMin = r.anchorMax = r.pivot = {0, 0};
  r.anchoredPosition = lowerLeft;
  r.sizeDelta = size;
  return o;
}

// A child that fills its parent.
inline DisplayObject& filling(DisplayObject& parent, const std::string& name) {
  DisplayObject& o = parent.addChild(name);
  if (!o.hasRect()) o.addRect();
  o.rect() = RectTransform{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  return o;
}

inline Vector2 centreOf(const DisplayObject& o) { return o.worldRect().center(); }

}  // namespace uitest
