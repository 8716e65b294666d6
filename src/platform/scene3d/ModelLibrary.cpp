/*
 * Keeps recently read models and builds display objects from them. instantiateModel goes through
 * loadModel, which returns the kept ReadModel while the file's time and size are unchanged and
 * otherwise calls readModel. Copies share the asset by pointer, so emptying the cache does not
 * take geometry from objects that show it.
 */
#include "platform/scene3d/ModelLibrary.h"

#include <filesystem>
#include <map>
#include <string>

#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/io/ResourceStore.h"
#include "platform/scene3d/MeshRenderer.h"

namespace engine::scene3d {
namespace {

struct Cached {
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
  ReadModel model;
};

// Keyed by the file found: layered roots may give one path different files.
std::map<std::string, Cached, std::less<>>& cache() {
  static std::map<std::string, Cached, std::less<>> models;
  return models;
}

// A few recent models stay; a guide has few, and each holds its geometry in memory.
constexpr std::size_t kKept = 4;

}  // namespace

ReadModel loadModel(const ResourceStore& store, std::string_view path) {
  const auto file = store.locate(path, ResourceKind::Model);
  if (!file) return readModel(store, path);  // says why there is none
  std::error_code timeError, sizeError;
  const auto written = std::filesystem::last_write_time(*file, timeError);
  const auto size = std::filesystem::file_size(*file, sizeError);
  // Without both time and size a change could not be noticed, so the model is then neither taken
  // from the cache nor stored.
  const bool known = !timeError && !sizeError;
  auto& kept = cache();
  if (auto it = kept.find(file->string());
      known && it != kept.end() && it->second.written == written && it->second.size == size)
    return it->second.model;
  ReadModel model = readModel(store, path);
  for (const auto& note : model.notes) log(model.file + ": " + note);
  if (known) {
    // All entries go at once when four are held: reading a fifth file leaves only that one.
    if (kept.size() >= kKept) kept.clear();
    kept[file->string()] = Cached{written, size, model};
  }
  return model;
}

void forgetModels() { cache().clear(); }

DisplayObject& instantiateModel(World& world, std::string_view path) {
  // Loading comes first, so a model that fails to load throws before the world gains a root.
  const ReadModel model = loadModel(world.store(), path);
  const ModelAsset& asset = *model.asset;
  World::CreationBatch batch(world);
  DisplayObject& root = world.createRoot(std::string(resourceName(path)));
  struct Pending {
    std::size_t node;
    DisplayObject* parent;
  };
  // Reverse pushing onto the stack creates siblings in the asset's order, each parent before its
  // children.
  std::vector<Pending> todo;
  for (auto it = asset.roots.rbegin(); it != asset.roots.rend(); ++it) todo.push_back({*it, &root});
  while (!todo.empty()) {
    const Pending p = todo.back();
    todo.pop_back();
    const ModelNode& n = asset.nodes[p.node];
    DisplayObject& o = p.parent->addChild(n.name);
    o.setLocalPosition(n.position);
    o.setLocalRotation(n.rotation);
    o.setLocalScale(n.scale);
    if (n.mesh) o.add<MeshRenderer>().mesh = n.mesh;
    for (auto c = n.children.rbegin(); c != n.children.rend(); ++c) todo.push_back({*c, &o});
  }
  return root;
}

}  // namespace engine::scene3d
