// Packing glyph bitmaps into the sheet.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/backend/text/GlyphAtlas.h"

namespace engine::backend {
namespace {

// Boxes that only touch do not count as overlapping: one ending at x = 10 and one starting there
// are apart.
bool overlap(const PackedBox& a, const PackedBox& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ShelfPacker, PlacesBoxesApartUntilFull) {
  ShelfPacker packer(64, 64);
  std::vector<PackedBox> placed;
  while (auto box = packer.place(10, 12)) placed.push_back(*box);
  EXPECT_EQ(placed.size(), 20u);  // 5 a row (11 wide with padding), 4 rows (13 high)
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_LE(placed[i].x + placed[i].width, 64);
    EXPECT_LE(placed[i].y + placed[i].height, 64);
    for (std::size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(overlap(placed[i], placed[j]));
  }
  // A box wider than the sheet and one with a negative width are refused even though the test is
  // about a full sheet; after a reset a box of 60 fits again.
  EXPECT_FALSE(packer.place(70, 1));
  EXPECT_FALSE(packer.place(-1, 1));
  packer.reset();
  EXPECT_TRUE(packer.place(60, 60));
}

TEST(ShelfPacker, SmallBoxesUseTallShelvesWhenNothingElseIsLeft) {
  // The padding is 0, so the first box can take the full height of 32 and leaves no room for a
  // second shelf. The small box must go beside it, where it wastes most of the height.
  ShelfPacker packer(32, 32, 0);
  ASSERT_TRUE(packer.place(16, 32));
  EXPECT_TRUE(packer.place(4, 4));  // too short for the shelf, but no room for another
}

// Takes the place of the texture and notes where bitmaps are written, not their pixels. The number
// of writes tells how often the atlas had to rasterise.
class MemorySheet : public AtlasSheet {
 public:
  void write(const PackedBox& box, const std::uint8_t*) override { writes.push_back(box); }
  std::vector<PackedBox> writes;
};

class Atlas : public ::testing::Test {
 protected:
  void SetUp() override { fonts_ = FontLibrary::open(FontLibrary::defaultFolders({})); }
  std::uint32_t glyphOf(const char* text) { return fonts_->shape(text, FontStyle::Regular).at(0).glyph; }
  std::unique_ptr<FontLibrary> fonts_;
  MemorySheet sheet_;
};

TEST_F(Atlas, RasterisesEachGlyphAndSizeOnce) {
  GlyphAtlas atlas(*fonts_, sheet_, 256, 256);
  ASSERT_EQ(sheet_.writes.size(), 1u);  // the opaque corner
  const AtlasGlyph* a = atlas.find(FontStyle::Regular, glyphOf("Ж"), 20);
  ASSERT_NE(a, nullptr);
  EXPECT_GT(a->box.width, 0);
  // The same pointer comes back, so the second request was answered from the atlas.
  EXPECT_EQ(atlas.find(FontStyle::Regular, glyphOf("Ж"), 20), a);
  atlas.find(FontStyle::Regular, glyphOf("Ж"), 21);
  atlas.find(FontStyle::Bold, glyphOf("Ж"), 20);
  EXPECT_EQ(atlas.glyphCount(), 3u);
  // One write for the opaque corner and three for the glyphs: size 20, size 21 and bold.
  EXPECT_EQ(sheet_.writes.size(), 4u);
  const AtlasGlyph* space = atlas.find(FontStyle::Regular, glyphOf(" "), 20);
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->box.width, 0);  // nothing to draw, nothing written
  EXPECT_EQ(sheet_.writes.size(), 4u);
}

TEST_F(Atlas, SaysWhenFullAndStartsAgainOnReset) {
  GlyphAtlas atlas(*fonts_, sheet_, 64, 64);
  int placed = 0;
  // A new size needs a new bitmap, so the small sheet fills up until find gives back null. The
  // limit of 200 only ends the loop if that never happens.
  for (int size = 8; size < 200 && atlas.find(FontStyle::Regular, glyphOf("W"), size) != nullptr; ++size) ++placed;
  EXPECT_GT(placed, 2);
  // The generation goes up by one with a reset, which tells holders of earlier glyph positions
  // that these no longer apply.
  const std::uint64_t before = atlas.generation();
  atlas.reset();
  EXPECT_EQ(atlas.generation(), before + 1);
  EXPECT_EQ(atlas.glyphCount(), 0u);
  // This glyph is the last write, which leaves the corner written by the reset as the one before
  // it. That is why the next check looks two from the end.
  EXPECT_NE(atlas.find(FontStyle::Regular, glyphOf("W"), 20), nullptr);
  // The opaque corner is written again after each reset, and its texel lies inside it.
  EXPECT_EQ(sheet_.writes[0].x, sheet_.writes.end()[-2].x);
  // The texel is given as a fraction of the sheet, so it is multiplied by 64 to compare it with
  // the size of the corner in pixels.
  const Vector2 t = atlas.opaqueTexel();
  EXPECT_LT(t.x * 64, GlyphAtlas::kWhiteSize);
  EXPECT_LT(t.y * 64, GlyphAtlas::kWhiteSize);
}

TEST_F(Atlas, ClampsPixelSizes) {
  GlyphAtlas atlas(*fonts_, sheet_, 1024, 1024);
  // Sizes are limited to the range from 1 to 256 before the lookup, so 100000 and 256 give the
  // very same entry, as do -5 and 1.
  EXPECT_EQ(atlas.find(FontStyle::Regular, glyphOf("a"), 100000), atlas.find(FontStyle::Regular, glyphOf("a"), 256));
  EXPECT_EQ(atlas.find(FontStyle::Regular, glyphOf("a"), -5), atlas.find(FontStyle::Regular, glyphOf("a"), 1));
}

}  // namespace
}  // namespace engine::backend
