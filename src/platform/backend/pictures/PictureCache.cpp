#include "platform/backend/pictures/PictureCache.h"

#include <algorithm>

#include "platform/io/Log.h"

namespace engine::backend {
namespace {

bool covers(PixelSize have, PixelSize need) { return have.width >= need.width && have.height >= need.height; }

std::int64_t pixels(PixelSize s) { return std::int64_t{s.width} * s.height; }

// A picture with a quarter of the frame's pixels or more fills much of it: a photograph, not a
// tile or an icon.
bool fillsMuchOf(PixelSize frame, PixelSize picture) { return 4 * pixels(picture) >= pixels(frame); }

}  // namespace

PictureCache::PictureCache(PictureLoader& loader, TextureUploader& uploader, std::size_t budgetBytes)
    : loader_(loader), uploader_(uploader), budget_(budgetBytes) {}

PictureCache::~PictureCache() { clear(); }

void PictureCache::clear() {
  for (auto& [path, entry] : entries_)
    for (const Variant& v : entry.variants) uploader_.release(v.texture.texture);
  entries_.clear();
  residentBytes_ = 0;
}

void PictureCache::forget(std::string_view path) {
  const auto it = entries_.find(path);
  if (it == entries_.end()) return;
  for (const Variant& v : it->second.variants) {
    uploader_.release(v.texture.texture);
    residentBytes_ -= v.bytes;
  }
  entries_.erase(it);
}

std::size_t PictureCache::textureCount() const {
  std::size_t n = 0;
  for (const auto& [path, entry] : entries_) n += entry.variants.size();
  return n;
}

PictureReadiness PictureCache::readiness(std::string_view path) const {
  const auto it = entries_.find(path);
  if (it == entries_.end()) return PictureReadiness::Coming;
  if (it->second.failed) return PictureReadiness::Missing;
  return it->second.variants.empty() ? PictureReadiness::Coming : PictureReadiness::Here;
}

bool PictureCache::decoding() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return !e.second.pending.empty(); });
}

void PictureCache::beginFrame() {
  ++frame_;
  takeFinished();
}

void PictureCache::takeFinished() {
  for (PictureResult& r : loader_.takeFinished()) {
    auto it = entries_.find(r.request.path);
    if (it == entries_.end()) continue;  // cleared meanwhile
    Entry& e = it->second;
    std::erase(e.pending, r.request.limit);
    if (r.dropped) continue;
    ++outcomes_;
    if (!r.picture) {
      if (!e.failed) log("picture '" + r.request.path + "' cannot be shown: " + r.error);
      e.failed = true;
      continue;
    }
    e.source = r.picture->source;
    // Room first: the driver's copy of the new picture then never adds to a full budget.
    evictOverBudget(r.picture->bytes());
    Variant v;
    v.texture = {uploader_.upload(*r.picture), r.picture->size, r.picture->source};
    v.limit = r.request.limit;
    v.bytes = r.picture->bytes();
    v.lastUsed = frame_;
    residentBytes_ += v.bytes;
    e.variants.push_back(v);
  }
  evictOverBudget();
}

PictureLookup PictureCache::acquire(std::string_view path, PixelSize onScreen, std::shared_ptr<const std::string> encoded) {
  auto it = entries_.find(path);
  if (it == entries_.end()) it = entries_.emplace(std::string(path), Entry{}).first;
  const PixelSize limit = decodeLimitFor(onScreen);

  auto lookup = [&]() -> std::optional<PictureLookup> {
    Entry& e = it->second;
    if (e.failed) return PictureLookup{PictureState::Failed, std::nullopt};
    const PixelSize need = e.source ? fitWithin(*e.source, onScreen) : PixelSize{1 << 30, 1 << 30};
    Variant* best = nullptr;  // the smallest that is large enough
    for (Variant& v : e.variants) {
      const bool fits = exactSizes_ ? v.texture.size == fitWithin(v.texture.source, limit)
                                    : covers(v.texture.size, need) || v.texture.size == v.texture.source;
      if (fits && (best == nullptr || v.bytes < best->bytes)) best = &v;
    }
    if (best == nullptr) return std::nullopt;
    best->lastUsed = frame_;
    return PictureLookup{PictureState::Ready, best->texture};
  };

  if (auto found = lookup()) return *found;
  Entry& e = it->second;
  if (std::find(e.pending.begin(), e.pending.end(), limit) == e.pending.end()) {
    e.pending.push_back(limit);
    if (loader_.request({std::string(path), limit, std::move(encoded)})) {
      takeFinished();
      if (auto found = lookup()) return *found;
    }
  }
  // Meanwhile the largest copy there is stands in.
  PictureLookup waiting{it->second.failed ? PictureState::Failed : PictureState::Loading, std::nullopt};
  Variant* largest = nullptr;
  for (Variant& v : it->second.variants)
    if (largest == nullptr || v.bytes > largest->bytes) largest = &v;
  if (largest != nullptr && !it->second.failed) {
    largest->lastUsed = frame_;
    waiting.texture = largest->texture;
  }
  return waiting;
}

void PictureCache::evictOverBudget(std::size_t incoming) {
  bool released = false;
  while (residentBytes_ + incoming > budget_) {
    Entry* victimEntry = nullptr;
    std::size_t victimIndex = 0;
    std::uint64_t oldest = frame_;
    for (auto& [path, entry] : entries_)
      for (std::size_t i = 0; i < entry.variants.size(); ++i)
        if (entry.variants[i].lastUsed < oldest) {
          oldest = entry.variants[i].lastUsed;
          victimEntry = &entry;
          victimIndex = i;
        }
    if (victimEntry == nullptr) break;  // everything left is drawn in this frame
    const Variant v = victimEntry->variants[victimIndex];
    victimEntry->variants.erase(victimEntry->variants.begin() + static_cast<std::ptrdiff_t>(victimIndex));
    uploader_.release(v.texture.texture);
    residentBytes_ -= v.bytes;
    released = true;
  }
  // Headless runs (the immediate mode): the driver frees a texture only once no frame in its queue
  // draws it; waiting here makes it go before the new one is uploaded.
  if (released && loader_.mode() == PictureLoader::Mode::Immediate) uploader_.settle();
}

void PictureCache::endFrame(PixelSize frame) {
  struct OutOfSight {
    std::uint64_t lastUsed;
    Entry* entry;
    TextureName texture;
  };
  std::vector<OutOfSight> large;
  for (auto& [path, entry] : entries_)
    for (const Variant& v : entry.variants)
      if (v.lastUsed < frame_ && fillsMuchOf(frame, v.texture.size)) large.push_back({v.lastUsed, &entry, v.texture.texture});
  if (large.size() <= kLargeKeptOutOfSight) return;
  std::sort(large.begin(), large.end(), [](const OutOfSight& a, const OutOfSight& b) { return a.lastUsed > b.lastUsed; });
  for (std::size_t i = kLargeKeptOutOfSight; i < large.size(); ++i) {
    auto& variants = large[i].entry->variants;
    const auto it = std::find_if(variants.begin(), variants.end(),
                                 [&](const Variant& v) { return v.texture.texture == large[i].texture; });
    uploader_.release(it->texture.texture);
    residentBytes_ -= it->bytes;
    variants.erase(it);
  }
  // No wait for the driver: these were drawn in earlier frames only, and headless frames are paced
  // (the renderer leaves at most two unfinished), so the driver lets them go within two frames.
}

}  // namespace engine::backend
