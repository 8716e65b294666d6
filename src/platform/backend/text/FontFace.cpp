/*
 * Opens a font file in both FreeType and HarfBuzz, to turn text into positioned glyphs and glyphs
 * into coverage bitmaps. Shaping results are divided by the units per em, so they hold for any
 * text size and the caller multiplies by the size. Rasterizing takes a whole pixel size and the
 * glyph indices that shaping gave. Both reuse handles held by the object, so calls on one face
 * must not overlap.
 */
#include "platform/backend/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/backend/BackendError.h"

namespace engine::backend {

// Released dependents first: a FreeType face must go before its library. The pointers start null,
// so when the constructor throws partway this still frees just what was made.
struct FontFace::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_blob_t* blob = nullptr;
  hb_face_t* hbFace = nullptr;
  hb_font_t* font = nullptr;
  hb_buffer_t* buffer = nullptr;
  int pixelSize = 0;  // the size the FreeType face is set to

  ~Handles() {
    if (buffer != nullptr) hb_buffer_destroy(buffer);
    if (font != nullptr) hb_font_destroy(font);
    if (hbFace != nullptr) hb_face_destroy(hbFace);
    if (blob != nullptr) hb_blob_destroy(blob);
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

FontFace::FontFace(const std::filesystem::path& file) : h_(std::make_unique<Handles>()) {
  const std::string name = file.string();
  if (FT_Init_FreeType(&h_->library) != 0) throw BackendError("FreeType could not start");
  // Metrics and advances are divided by the units per em, so a face that gives 0, as a bitmap-only
  // font may, is refused.
  if (FT_New_Face(h_->library, name.c_str(), 0, &h_->face) != 0 || h_->face->units_per_EM == 0)
    throw BackendError("cannot read the font " + name);
  h_->blob = hb_blob_create_from_file_or_fail(name.c_str());
  if (h_->blob == nullptr) throw BackendError("cannot read the font " + name);
  h_->hbFace = hb_face_create(h_->blob, 0);
  h_->font = hb_font_create(h_->hbFace);
  unitsPerEm_ = static_cast<float>(h_->face->units_per_EM);
  // Positions in font units: exact at every size, scaled by the layout.
  hb_font_set_scale(h_->font, h_->face->units_per_EM, h_->face->units_per_EM);
  h_->buffer = hb_buffer_create();
  if (!hb_buffer_allocation_successful(h_->buffer)) throw BackendError("HarfBuzz is out of memory");

  metrics_.ascent = static_cast<float>(h_->face->ascender) / unitsPerEm_;
  // FreeType gives the descender as negative below the baseline; negated, descent is a positive
  // distance.
  metrics_.descent = static_cast<float>(-h_->face->descender) / unitsPerEm_;
  metrics_.lineHeight = static_cast<float>(h_->face->height) / unitsPerEm_;
}

FontFace::~FontFace() = default;

void FontFace::shape(std::string_view utf8, std::vector<ShapedGlyph>& out) const {
  out.clear();
  const int length = static_cast<int>(std::min<std::size_t>(utf8.size(), INT_MAX / 2));
  if (length == 0) return;
  // Also drops the direction, script and language guessed for the previous text, so the guess
  // below starts afresh.
  hb_buffer_clear_contents(h_->buffer);
  hb_buffer_add_utf8(h_->buffer, utf8.data(), length, 0, length);
  hb_buffer_guess_segment_properties(h_->buffer);
  hb_shape(h_->font, h_->buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(h_->buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(h_->buffer, &count);
  out.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, codepoint holds a glyph index and cluster a byte offset into utf8. With 2048
    // units per em an advance of 1024 becomes 0.5.
    out.push_back({info[i].codepoint, info[i].cluster, static_cast<float>(pos[i].x_advance) / unitsPerEm_,
                   Vector2(static_cast<float>(pos[i].x_offset), static_cast<float>(pos[i].y_offset)) / unitsPerEm_});
  }
}

GlyphBitmap FontFace::rasterize(std::uint32_t glyph, int pixelSize) {
  GlyphBitmap out;
  if (pixelSize <= 0) return out;
  // The size is state of the face, recorded once FreeType accepts it, so a refused size is tried
  // again.
  if (h_->pixelSize != pixelSize) {
    if (FT_Set_Pixel_Sizes(h_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
    h_->pixelSize = pixelSize;
  }
  // Light hinting snaps only vertically, so stems are crisp and the shaped advances still hold.
  if (FT_Load_Glyph(h_->face, glyph, FT_LOAD_TARGET_LIGHT) != 0) return out;
  // The slot belongs to the face and the next load overwrites it, hence the copy into out.
  FT_GlyphSlot slot = h_->face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.buffer == nullptr) return out;
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    // Rows lie pitch bytes apart, which may exceed the width, so each is copied alone to pack them
    // tightly.
    const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
    std::memcpy(out.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width), row,
                static_cast<std::size_t>(out.width));
  }
  return out;
}

}  // namespace engine::backend
