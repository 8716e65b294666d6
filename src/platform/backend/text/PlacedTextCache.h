#pragma once
#include <memory>
#include <unordered_map>

#include "platform/backend/text/PlacedText.h"
#include "platform/backend/text/TextShaper.h"
#include "platform/draw/TextBlock.h"

namespace engine::backend {

// The placed glyphs of the text blocks drawn lately. The engine hands the same block again while
// a label stays the same, so steady labels are shaped and placed once.
class PlacedTextCache {
 public:
  explicit PlacedTextCache(TextShaper& shaper) : shaper_(shaper) {}

  const PlacedText& place(const std::shared_ptr<const TextBlock>& block);
  // Forgets the blocks not placed since the last call.
  void endFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::shared_ptr<const TextBlock> block;  // held, so no other block takes its address
    PlacedText placed;
    bool used = true;
  };
  TextShaper& shaper_;
  std::unordered_map<const TextBlock*, Entry> entries_;
};

}  // namespace engine::backend
