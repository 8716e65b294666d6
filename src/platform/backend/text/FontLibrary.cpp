/*
 * Finds the font files, loads their faces and answers shaping, measuring and rasterizing by style.
 * Requests for a style go through one lookup that loads its face on first use and falls back to
 * the regular one, which is why the regular face is loaded in the constructor. Shaped text is
 * cached per style in em units, so one entry serves every size.
 */
#include "platform/backend/text/FontLibrary.h"

#include <algorithm>

#include "platform/backend/BackendError.h"
#include "platform/backend/text/FontFace.h"
#include "platform/core/StartupTimes.h"
#include "platform/io/Log.h"

namespace engine::backend {
namespace {

// Enough for every word of a large guide in four faces; past it the cache starts again.
constexpr std::size_t kMaxCachedShapes = 50000;

std::size_t indexOf(FontStyle s) { return static_cast<std::size_t>(s); }

}  // namespace

std::unique_ptr<FontLibrary> FontLibrary::open(const std::vector<std::filesystem::path>& folders) {
  const StartupTimes::Span span(StartupPhase::Fonts);
  std::array<std::filesystem::path, kFontStyleCount> files;
  for (std::size_t i = 0; i < kFaceFiles.size(); ++i) {
    for (const auto& folder : folders) {
      // With an error code, a folder that cannot be read counts as lacking the file instead of
      // throwing.
      std::error_code ec;
      const auto file = folder / kFaceFiles[i];
      if (!std::filesystem::is_regular_file(file, ec)) continue;
      files[i] = file;
      break;
    }
    if (files[i].empty()) throw BackendError("font " + std::string(kFaceFiles[i]) + " not found");
  }
  return std::unique_ptr<FontLibrary>(new FontLibrary(std::move(files)));
}

std::vector<std::filesystem::path> FontLibrary::defaultFolders(
    const std::vector<std::filesystem::path>& resourceRoots) {
  std::vector<std::filesystem::path> folders;
  for (const auto& root : resourceRoots) folders.push_back(root / "fonts");
  folders.emplace_back(GUIDE_SYSTEM_FONT_DIR);
  return folders;
}

FontLibrary::FontLibrary(std::array<std::filesystem::path, kFontStyleCount> files) : files_(std::move(files)) {
  faces_[0] = std::make_unique<FontFace>(files_[0]);
}

FontFace& FontLibrary::face(FontStyle style) const {
  const std::size_t i = indexOf(style);
  if (!faces_[i] && !unreadable_[i]) {
    const StartupTimes::Span span(StartupPhase::Fonts);
    try {
      faces_[i] = std::make_unique<FontFace>(files_[i]);
    } catch (const BackendError& e) {
      log(std::string(e.what()) + "; the regular face stands in");
      // Remembered so that the file is not read and logged again at each request.
      unreadable_[i] = true;
    }
  }
  return unreadable_[i] ? *faces_[0] : *faces_[i];
}

FontLibrary::~FontLibrary() = default;

// The reference lasts until this style's cache is cleared, which a later call with new text may
// do.
const std::vector<ShapedGlyph>& FontLibrary::shape(std::string_view utf8, FontStyle style) {
  ShapeCache& cache = cache_[indexOf(style)];
  if (auto it = cache.find(utf8); it != cache.end()) return it->second;
  face(style).shape(utf8, scratch_);
  // Control characters have no glyph and show as nothing rather than as missing-glyph boxes (the
  // line breaker has made tabs spaces and taken the line breaks out already).
  std::erase_if(scratch_, [&](const ShapedGlyph& g) {
    // Cluster is the byte the glyph came from. Without the cast, the 0xC3 that starts an é would
    // be negative where char is signed and be erased.
    return g.cluster < utf8.size() && static_cast<unsigned char>(utf8[g.cluster]) < 0x20;
  });
  // Cleared before the insertion, so the entry returned survives.
  if (cache.size() >= kMaxCachedShapes) cache.clear();
  return cache.emplace(std::string(utf8), scratch_).first->second;
}

FontMetrics FontLibrary::metrics(FontStyle style) const { return face(style).metrics(); }

// Advances are in ems: 0.5 and 0.6 at size 20 give 22.
float FontLibrary::width(std::string_view utf8, float size, bool bold, bool italic) {
  float w = 0;
  for (const ShapedGlyph& g : shape(utf8, fontStyleOf(bold, italic))) w += g.advance;
  return w * size;
}

float FontLibrary::lineHeight(float size) const { return faces_[0]->metrics().lineHeight * size; }

GlyphBitmap FontLibrary::rasterize(FontStyle style, std::uint32_t glyph, int pixelSize) {
  return face(style).rasterize(glyph, pixelSize);
}

}  // namespace engine::backend
