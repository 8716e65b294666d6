#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/backend/text/TextShaper.h"

namespace engine::backend {

class FontFace;

// Coverage of one glyph at a pixel size: rows top first, one byte a pixel.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0;  // from the pen to the bitmap's left edge, pixels
  int top = 0;   // from the baseline up to the bitmap's top edge, pixels
  std::vector<std::uint8_t> coverage;
};

// The four faces of the interface font (regular, bold, oblique, bold oblique), shaped with
// HarfBuzz and rasterised with FreeType. Shaping results of words are cached, so measuring the
// same labels every frame costs little. The regular face is read when the library opens, the
// others when text first asks for them (a face that then does not read is logged once and the
// regular one stands in). Main thread only.
class FontLibrary : public TextShaper {
 public:
  // The face files in the order of FontStyle.
  static constexpr std::array<std::string_view, kFontStyleCount> kFaceFiles{
      "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};

  // Looks for each face in the folders in order; throws BackendError when one is found nowhere
  // or the regular face does not read.
  static std::unique_ptr<FontLibrary> open(const std::vector<std::filesystem::path>& folders);
  // The app's "fonts" folders first, then the system's DejaVu folder.
  static std::vector<std::filesystem::path> defaultFolders(const std::vector<std::filesystem::path>& resourceRoots);

  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary() override;

  const std::vector<ShapedGlyph>& shape(std::string_view utf8, FontStyle style) override;
  FontMetrics metrics(FontStyle style) const override;

  // Measuring for the engine's line breaker: the advance of a piece of one line, and the
  // distance of two lines.
  float width(std::string_view utf8, float size, bool bold, bool italic);
  float lineHeight(float size) const;

  GlyphBitmap rasterize(FontStyle style, std::uint32_t glyph, int pixelSize);

 private:
  explicit FontLibrary(std::array<std::filesystem::path, kFontStyleCount> files);
  FontFace& face(FontStyle style) const;

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using ShapeCache = std::unordered_map<std::string, std::vector<ShapedGlyph>, Hash, std::equal_to<>>;

  std::array<std::filesystem::path, kFontStyleCount> files_;
  mutable std::array<std::unique_ptr<FontFace>, kFontStyleCount> faces_;  // read when first used
  mutable std::array<bool, kFontStyleCount> unreadable_{};
  std::array<ShapeCache, kFontStyleCount> cache_;
  std::vector<ShapedGlyph> scratch_;
};

}  // namespace engine::backend
