#include "app/LiveReload.h"

#include "app/ChangeFaults.h"
#include "navigation/LoadData.h"
#include "navigation/RebuildScreen.h"
#include "platform/io/Log.h"
#include "platform/ui/Image.h"
#include "services/Noty.h"

namespace guide {

namespace {

// As long as a pending message of the loader stays.
constexpr int kToastSeconds = 10;
// A window that waits for input between frames still looks at the folder this often; a frame in
// which nothing changed is not drawn.
constexpr double kLookEverySeconds = 0.25;

std::string listed(const std::vector<std::string>& files) {
  std::string out;
  for (const std::string& f : files) out += (out.empty() ? "" : ", ") + f;
  return out;
}

}  // namespace

LiveReload::LiveReload(engine::ResourceStore& store, engine::FileAssets& assets, std::filesystem::path content)
    : store_(store), assets_(assets), content_(std::move(content)), watcher_(content_) {
  store_.recordRequests(&requests_);
}

LiveReload::~LiveReload() { store_.recordRequests(nullptr); }

bool LiveReload::concernsScreen(const engine::ResourceId& id, const engine::World& world) const {
  if (requests_.contains(id)) return true;
  // Pictures drawn from the cache are not asked of the store again.
  bool shown = false;
  if (id.kind == engine::ResourceKind::Picture) {
    world.visit(true, [&](engine::DisplayObject& o) {
      const auto* image = o.tryGet<engine::Image>();
      shown = image != nullptr && image->picture == id.path;
      return !shown;
    });
  }
  return shown;
}

void LiveReload::tell(const std::vector<std::string>& faults) {
  for (const std::string& fault : faults) engine::log("Live reload: " + fault);
  std::string toast = faults.front();
  if (faults.size() > 1) toast += " (and " + std::to_string(faults.size() - 1) + " more: see the log)";
  Noty::Show(toast, kToastSeconds, "ui/Info", 0, 0, 0);
}

void LiveReload::beginFrame(engine::World& world) {
  world.requestFrameIn(kLookEverySeconds);
  const std::vector<std::string> files = watcher_.poll();
  if (files.empty()) return;
  std::vector<std::string> faults, concerning;
  for (const std::string& file : files) {
    bool concerns = false;
    for (const engine::ResourceId& id : engine::ResourceStore::resourcesAt(file)) {
      concerns = concerns || concernsScreen(id, world);
      if (auto fault = changeFault(id, assets_, store_, content_)) {
        faults.push_back(std::move(*fault));
        continue;  // what was read of it before stays
      }
      store_.announceChange(id);
    }
    if (concerns) concerning.push_back(file);
  }
  if (faults.empty() && concerning.empty()) return;
  if (faults.empty())
    if (auto fault = screenDocumentFault(store_, content_, LoadData::action.value_or(""), LoadData::language.value_or(""),
                                         LoadData::data.value_or("")))
      faults.push_back(std::move(*fault));
  if (!faults.empty()) {
    tell(faults);  // the screen stays as it is
    return;
  }
  engine::log("Live reload: " + listed(concerning) + " changed; the screen is built again");
  if (!navigation::rebuildScreen()) tell({"the screen cannot be built again: see the log"});
}

}  // namespace guide
