#include "platform/backend/text/ShelfPacker.h"

namespace engine::backend {

ShelfPacker::ShelfPacker(int width, int height, int padding) : width_(width), height_(height), padding_(padding) {}

void ShelfPacker::reset() {
  shelves_.clear();
  nextY_ = 0;
}

std::optional<PackedBox> ShelfPacker::place(int width, int height) {
  if (width < 0 || height < 0) return std::nullopt;
  const int w = width + padding_, h = height + padding_;
  if (w > width_ || h > height_) return std::nullopt;
  // The lowest shelf that fits without wasting more than a third of its height; a new shelf
  // next; any shelf that fits at all last.
  auto fitting = [&](bool thrifty) {
    Shelf* best = nullptr;
    for (Shelf& s : shelves_) {
      if (s.height < h || s.usedWidth + w > width_ || (thrifty && h * 3 < s.height * 2)) continue;
      if (best == nullptr || s.height < best->height) best = &s;
    }
    return best;
  };
  Shelf* best = fitting(true);
  if (best == nullptr && nextY_ + h <= height_) {
    shelves_.push_back({nextY_, h, 0});
    nextY_ += h;
    best = &shelves_.back();
  }
  if (best == nullptr) best = fitting(false);
  if (best == nullptr) return std::nullopt;
  const PackedBox box{best->usedWidth, best->y, width, height};
  best->usedWidth += w;
  return box;
}

}  // namespace engine::backend
