#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/io/FileAssets.h"
#include "platform/io/FileWatcher.h"
#include "platform/io/ResourceStore.h"

namespace guide {

// Live reload of the content folder, as a part of every frame whatever draws it. At the start of
// each frame it takes the files that changed (without waiting), has everything that keeps what it
// read of them forget it (through the store's change listeners), and when one of them concerns
// the screen showing (its document in any language, the settings, its stage and templates, a
// picture it shows, its model: whatever it read since its stage was loaded), builds that screen
// again in place, in this frame. A change that does not read keeps the screen as it is: the fault
// goes to the log (the terminal) and to a toast. A window that sleeps while nothing is due is
// woken four times a second to look.
class LiveReload : public engine::FrameSystem {
 public:
  // The store must outlive this. Throws std::runtime_error when the folder cannot be watched.
  LiveReload(engine::ResourceStore& store, engine::FileAssets& assets, std::filesystem::path content);
  ~LiveReload() override;
  LiveReload(const LiveReload&) = delete;
  LiveReload& operator=(const LiveReload&) = delete;

  void beginFrame(engine::World& world) override;
  void stageLoading(engine::World&) override { requests_.clear(); }

 private:
  bool concernsScreen(const engine::ResourceId& id, const engine::World& world) const;
  static void tell(const std::vector<std::string>& faults);

  engine::ResourceStore& store_;
  engine::FileAssets& assets_;
  std::filesystem::path content_;
  engine::FileWatcher watcher_;
  engine::ResourceRequests requests_;
};

}  // namespace guide
