/*
 * Places a text block on its first use and returns the stored result after that; at the end of a
 * frame, entries not used during it are dropped.
 */
#include "platform/backend/text/PlacedTextCache.h"

#include "platform/backend/text/TextPlacement.h"

namespace engine::backend {

const PlacedText& PlacedTextCache::place(const std::shared_ptr<const TextBlock>& block) {
  auto [it, added] = entries_.try_emplace(block.get());
  Entry& e = it->second;
  if (added) {
    e.block = block;
    e.placed = placeText(shaper_, *block);
  }
  e.used = true;
  return e.placed;
}

void PlacedTextCache::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.used) {
      it = entries_.erase(it);
    } else {
      // The entry must be marked again by place() to outlive the next frame.
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace engine::backend
