/*
 * Gives tests a complete world without files: stages and templates are strings in maps, parsed on
 * request and built by the same engine functions that take parsed plans. TestWorld ties these
 * assets, the audio system and the world together, and silences and empties the shared log first.
 * A test fills in texts, loads or instantiates them, and runs frames to move the world on.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/io/StageFile.h"
#include "platform/media/AudioSystem.h"

namespace enginetest {

// Stages and templates held as texts, for tests.
class MemoryAssets : public engine::AssetSource {
 public:
  // The transparent comparison lets a string_view be looked up without making a string of it.
  std::map<std::string, std::string, std::less<>> stages;
  std::map<std::string, std::string, std::less<>> templates;

  bool hasStage(std::string_view name) const override { return stages.find(name) != stages.end(); }
  // Parses only to bring out errors before the build; buildStage parses again. Both expect a name
  // for which hasStage is true, as they use the found entry unchecked.
  void prepareStage(std::string_view name) override { parse(stages.find(name)->second, std::string(name), false); }
  void buildStage(engine::World& world, std::string_view name) override {
    engine::buildObjects(world, parse(stages.find(name)->second, std::string(name), false), nullptr);
  }
  engine::DisplayObject& instantiate(engine::World& world, std::string_view path) override {
    auto it = templates.find(path);
    if (it == templates.end()) throw engine::Failure("no template '" + std::string(path) + "'");
    return *engine::buildObjects(world, parse(it->second, std::string(path), true), nullptr);
  }
  // Calls itself for each template a text uses, so nested templates are parsed, and their plans
  // stored, before the plan that uses them. The plan asked for is therefore the last one when this
  // returns.
  const engine::StagePlan& parse(const std::string& text, const std::string& file, bool isTemplate) {
    parsed_.push_back(engine::parseStageFile(text, file, isTemplate, [this](std::string_view p) -> const engine::StagePlan& {
      auto it = templates.find(p);
      if (it == templates.end()) throw engine::Failure("no template");
      return parse(it->second, std::string(p), true);
    }));
    return *parsed_.back();
  }

 private:
  // Held by pointer so that plans already handed out stay where they are while the list grows.
  // They live as long as the assets.
  std::vector<std::unique_ptr<engine::StagePlan>> parsed_;
};

// A world with in-memory assets, sound on the frame clock and a quiet log.
struct TestWorld {
  TestWorld() {
    engine::Log::instance().setEcho(false);
    engine::Log::instance().clear();
    world.setAssets(&assets);
    world.setAudio(&audio);
    world.addSystem(&audio);
  }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world.frame(1.0 / 60.0);
  }
  // Loads a stage given as text and runs the frame that builds it.
  void loadStage(const std::string& name, const std::string& text) {
    // The text has to be in the map before the world is asked for it by name.
    assets.stages[name] = text;
    world.loadStage(name);
    frames();
  }
  // Members are destroyed in reverse order, so the world goes first, while the assets and audio it
  // was given still exist.
  MemoryAssets assets;
  engine::AudioSystem audio;  // outlives the world's players
  engine::World world;
};

inline std::vector<std::string> logLines() { return engine::Log::instance().lines(); }

}  // namespace enginetest
