#include "platform/io/FileAssets.h"

#include <algorithm>

#include "platform/core/StartupTimes.h"

namespace engine {

namespace {
std::string stagePath(std::string_view name) { return "stages/" + std::string(name); }
}  // namespace

bool FileAssets::hasStage(std::string_view name) const {
  return store_.exists(stagePath(name), ResourceKind::Stage);
}

const StageSpec& FileAssets::load(std::string_view path, ResourceKind kind) {
  const std::string key = std::string(kindName(kind)) + ":" + std::string(path);
  if (auto it = cache_.find(key); it != cache_.end()) return *it->second;
  if (std::find(loading_.begin(), loading_.end(), key) != loading_.end())
    throw Failure("template '" + std::string(path) + "' uses itself");
  const StartupTimes::Span span(StartupPhase::StageFiles);
  const ResourceBytes read = store_.load(path, kind);
  if (!read.bytes) {
    if (!read.why.empty()) throw Failure(read.problem());
    throw Failure("no " + std::string(kindName(kind)) + " '" + std::string(path) + "'");
  }
  loading_.push_back(key);
  std::unique_ptr<StageSpec> parsed;
  try {
    parsed = parseStageFile(*read.bytes, read.file->string(), kind == ResourceKind::Template,
                          [this](std::string_view p) -> const StageSpec& { return templateAt(p); });
  } catch (...) {
    loading_.pop_back();
    throw;
  }
  loading_.pop_back();
  return *cache_.emplace(key, std::move(parsed)).first->second;
}

const StageSpec& FileAssets::stage(std::string_view name) { return load(stagePath(name), ResourceKind::Stage); }

const StageSpec& FileAssets::templateAt(std::string_view path) { return load(path, ResourceKind::Template); }

void FileAssets::buildStage(World& world, std::string_view name) { buildObjects(world, stage(name), nullptr); }

DisplayObject& FileAssets::instantiate(World& world, std::string_view path) {
  DisplayObject* root = buildObjects(world, templateAt(path), nullptr);
  if (root == nullptr) throw Failure("template '" + std::string(path) + "' is empty");
  return *root;
}

}  // namespace engine
