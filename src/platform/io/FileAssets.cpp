/*
 * Turns resource files into parsed plans and builds objects from them. Both kinds go through
 * load(), which looks in the cache, then reads and parses; the parser calls back into load() for
 * each template it needs, so loading_ works as a stack. As each file is done, reached() passes its
 * name and parts to the files still being parsed around it. forget() relies on those lists to drop
 * whatever was made from a changed file.
 */
#include "platform/io/FileAssets.h"

#include <algorithm>

#include "platform/core/StartupTimes.h"

namespace engine {

namespace {

std::string stagePath(std::string_view name) { return "stages/" + std::string(name); }

// The kind is part of the key, so a stage and a template with the same path keep separate entries.
std::string keyOf(const ResourceId& id) { return std::string(kindName(*id.kind)) + ":" + id.path; }

}  // namespace

bool FileAssets::hasStage(std::string_view name) const {
  return store_.exists(stagePath(name), ResourceKind::Stage);
}

const StagePlan& FileAssets::load(std::string_view path, ResourceKind kind) {
  const ResourceId id{std::string(path), kind};
  const std::string key = keyOf(id);
  if (auto it = cache_.find(key); it != cache_.end()) {
    // A hit must be passed on as well, or a file being parsed around this one would lack it among
    // its parts.
    reached(id, it->second.parts);
    return *it->second.plan;
  }
  // A file enters the cache only once parsed, so one that is asked for again during its own parse
  // is found here.
  if (std::any_of(loading_.begin(), loading_.end(), [&](const Loading& l) { return l.key == key; }))
    throw Failure("template '" + std::string(path) + "' uses itself");
  const StartupTimes::Span span(StartupPhase::StageFiles);
  const ResourceBytes read = store_.load(path, kind);
  if (!read.bytes) {
    if (!read.why.empty()) throw Failure(read.problem());
    throw Failure("no " + std::string(kindName(kind)) + " '" + std::string(path) + "'");
  }
  loading_.push_back({key, {}});
  std::unique_ptr<StagePlan> parsed;
  try {
    parsed = parseStageFile(*read.bytes, read.file->string(), kind == ResourceKind::Template,
                            [this](std::string_view p) -> const StagePlan& { return templateAt(p); });
  } catch (...) {
    // Without this the failed file would stay on the stack, and the next try would be refused as
    // using itself.
    loading_.pop_back();
    throw;
  }
  std::vector<ResourceId> parts = std::move(loading_.back().parts);
  // Popped before reached(), so that the file is not listed among its own parts.
  loading_.pop_back();
  reached(id, parts);
  return *cache_.emplace(key, Parsed{std::move(parsed), std::move(parts)}).first->second.plan;
}

void FileAssets::reached(const ResourceId& id, const std::vector<ResourceId>& parts) {
  store_.noteUse(id.path, id.kind);
  for (const ResourceId& part : parts) store_.noteUse(part.path, part.kind);
  // If stage S uses A and A uses B, S ends with B, A, B: repeats do no harm, as forget() only asks
  // whether a part is there.
  for (Loading& outer : loading_) {
    outer.parts.push_back(id);
    outer.parts.insert(outer.parts.end(), parts.begin(), parts.end());
  }
}

void FileAssets::forget(const ResourceId& changed) {
  if (changed.kind != ResourceKind::Stage && changed.kind != ResourceKind::Template) return;
  const std::string key = keyOf(changed);
  // Dropping an entry destroys its plan, so references got earlier from stage() or templateAt()
  // for it must not be used afterwards.
  std::erase_if(cache_, [&](const auto& entry) {
    const auto& parts = entry.second.parts;
    return entry.first == key || std::find(parts.begin(), parts.end(), changed) != parts.end();
  });
}

const StagePlan& FileAssets::stage(std::string_view name) { return load(stagePath(name), ResourceKind::Stage); }

const StagePlan& FileAssets::templateAt(std::string_view path) { return load(path, ResourceKind::Template); }

void FileAssets::buildStage(World& world, std::string_view name) { buildObjects(world, stage(name), nullptr); }

DisplayObject& FileAssets::instantiate(World& world, std::string_view path) {
  DisplayObject* root = buildObjects(world, templateAt(path), nullptr);
  if (root == nullptr) throw Failure("template '" + std::string(path) + "' is empty");
  return *root;
}

}  // namespace engine
