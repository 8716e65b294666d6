/*
 * Forgetting one picture must release its textures, leave the others alone and make the next
 * request read the file again. The uploader touches no GPU: it hands out numbers and keeps the set
 * not yet released, which the test compares with the cache's own byte count. The loader decodes
 * immediately, so each acquire has its texture when it returns.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestPictures.h"
#include "platform/backend/pictures/PictureCache.h"

namespace engine::backend {
namespace {

using fixtures::TempFolder;
using fixtures::writePicture;

class LiveTextures : public TextureUploader {
 public:
  // Names only count up, so a texture uploaded after a release can't repeat an earlier name.
  TextureName upload(const DecodedPicture&) override { return *live.insert(++last).first; }
  void release(TextureName t) override { live.erase(t); }
  std::set<TextureName> live;
  TextureName last = 0;
};

TEST(PictureCache, AForgottenPictureIsDecodedAgainFromItsFileAndTheOthersStay) {
  TempFolder folder;
  ResourceStore store;
  store.addRoot(folder.path());
  ASSERT_TRUE(writePicture(folder.path() / "a.png", 8, 8, {1, 0, 0, 1}));
  ASSERT_TRUE(writePicture(folder.path() / "b.png", 8, 8, {0, 1, 0, 1}));
  PictureLoader loader(store, PictureLoader::Mode::Immediate);
  LiveTextures textures;
  PictureCache cache(loader, textures);
  cache.beginFrame();
  const TextureName a = cache.acquire("a", {8, 8}).texture->texture;
  const TextureName b = cache.acquire("b", {8, 8}).texture->texture;
  // The new file has another size, so a source of 16x16 further down proves it was read again.
  ASSERT_TRUE(writePicture(folder.path() / "a.png", 16, 16, {0, 0, 1, 1}));
  cache.forget("a");
  cache.forget("never drawn");
  EXPECT_EQ(textures.live, std::set<TextureName>{b});
  // Only b is left: 8 x 8 pixels of 4 bytes, 256 in all.
  EXPECT_EQ(cache.residentBytes(), 8u * 8 * 4);
  const PictureLookup again = cache.acquire("a", {16, 16});
  ASSERT_EQ(again.state, PictureState::Ready);
  EXPECT_NE(again.texture->texture, a);
  EXPECT_EQ(again.texture->source, (PixelSize{16, 16}));
  EXPECT_EQ(cache.acquire("b", {8, 8}).texture->texture, b);
}

}  // namespace
}  // namespace engine::backend
