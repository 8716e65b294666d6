#include "platform/backend/text/FontLibrary.h"

#include <algorithm>

#include "platform/backend/BackendError.h"
#include "platform/backend/text/FontFace.h"

namespace engine::backend {
namespace {

// Enough for every word of a large guide in four faces; past it the cache starts again.
constexpr std::size_t kMaxCachedShapes = 50000;

std::size_t indexOf(FontStyle s) { return static_cast<std::size_t>(s); }

}  // namespace

std::unique_ptr<FontLibrary> FontLibrary::open(const std::vector<std::filesystem::path>& folders) {
  std::array<std::unique_ptr<FontFace>, kFontStyleCount> faces;
  for (std::size_t i = 0; i < kFaceFiles.size(); ++i) {
    for (const auto& folder : folders) {
      std::error_code ec;
      const auto file = folder / kFaceFiles[i];
      if (!std::filesystem::is_regular_file(file, ec)) continue;
      faces[i] = std::make_unique<FontFace>(file);
      break;
    }
    if (!faces[i]) throw BackendError("font " + std::string(kFaceFiles[i]) + " not found");
  }
  return std::unique_ptr<FontLibrary>(new FontLibrary(std::move(faces)));
}

std::vector<std::filesystem::path> FontLibrary::defaultFolders(
    const std::vector<std::filesystem::path>& resourceRoots) {
  std::vector<std::filesystem::path> folders;
  for (const auto& root : resourceRoots) folders.push_back(root / "fonts");
  folders.emplace_back(GUIDE_SYSTEM_FONT_DIR);
  return folders;
}

FontLibrary::FontLibrary(std::array<std::unique_ptr<FontFace>, kFontStyleCount> faces) : faces_(std::move(faces)) {}

FontLibrary::~FontLibrary() = default;

const std::vector<ShapedGlyph>& FontLibrary::shape(std::string_view utf8, FontStyle style) {
  ShapeCache& cache = cache_[indexOf(style)];
  if (auto it = cache.find(utf8); it != cache.end()) return it->second;
  const bool hasControls =
      std::any_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  if (!hasControls) {
    faces_[indexOf(style)]->shape(utf8, scratch_);
  } else {
    // Control characters have no glyph: a tab shows as a space, the others (a carriage return
    // left at a line's end) as nothing, rather than as missing-glyph boxes.
    std::string clean(utf8);
    std::replace(clean.begin(), clean.end(), '\t', ' ');
    faces_[indexOf(style)]->shape(clean, scratch_);
    std::erase_if(scratch_, [&](const ShapedGlyph& g) {
      const auto b = g.cluster < utf8.size() ? static_cast<unsigned char>(utf8[g.cluster]) : 0x20;
      return b < 0x20 && b != '\t';
    });
  }
  if (cache.size() >= kMaxCachedShapes) cache.clear();
  return cache.emplace(std::string(utf8), scratch_).first->second;
}

FontMetrics FontLibrary::metrics(FontStyle style) const { return faces_[indexOf(style)]->metrics(); }

float FontLibrary::width(std::string_view utf8, float size, bool bold, bool italic) {
  const FontStyle style = fontStyleOf(bold, italic);
  float widest = 0;
  std::size_t start = 0;
  while (start <= utf8.size()) {
    std::size_t end = utf8.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = utf8.size();
    float w = 0;
    for (const ShapedGlyph& g : shape(utf8.substr(start, end - start), style)) w += g.advance;
    widest = std::max(widest, w);
    if (end < utf8.size() && utf8[end] == '\r' && end + 1 < utf8.size() && utf8[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return widest * size;
}

float FontLibrary::lineHeight(float size) const { return faces_[0]->metrics().lineHeight * size; }

GlyphBitmap FontLibrary::rasterize(FontStyle style, std::uint32_t glyph, int pixelSize) {
  return faces_[indexOf(style)]->rasterize(glyph, pixelSize);
}

}  // namespace engine::backend
