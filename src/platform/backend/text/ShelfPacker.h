#pragma once
#include <optional>
#include <vector>

namespace engine::backend {

struct PackedBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// Places boxes in rows ("shelves") of a fixed-size sheet. Glyphs of one size are about as tall
// as each other, so rows waste little; when the sheet is full the caller starts it again.
class ShelfPacker {
 public:
  ShelfPacker(int width, int height, int padding = 1);
  // None when the box does not fit any more (or is larger than the sheet).
  std::optional<PackedBox> place(int width, int height);
  void reset();
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Shelf {
    int y, height, usedWidth;
  };
  int width_, height_, padding_;
  std::vector<Shelf> shelves_;
  int nextY_ = 0;
};

}  // namespace engine::backend
