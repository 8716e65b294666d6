#pragma once
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/backend/text/FontLibrary.h"

namespace engine::backend {

// One font file: a HarfBuzz font for shaping in font units and a FreeType face for glyph
// bitmaps, both from the same file so glyph indices agree.
class FontFace {
 public:
  // Throws BackendError when the file cannot be read as a font.
  explicit FontFace(const std::filesystem::path& file);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  void shape(std::string_view utf8, std::vector<ShapedGlyph>& out) const;
  const FontMetrics& metrics() const { return metrics_; }
  GlyphBitmap rasterize(std::uint32_t glyph, int pixelSize);

 private:
  struct Handles;
  std::unique_ptr<Handles> h_;
  FontMetrics metrics_;
  float unitsPerEm_ = 1000;
};

}  // namespace engine::backend
