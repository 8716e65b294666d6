// Decode sizes and the texture cache's budget.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TestPictures.h"
#include "platform/backend/pictures/PictureCache.h"
#include "platform/io/Log.h"

namespace engine::backend {
namespace {

using fixtures::TempFolder;
using fixtures::writePicture;

struct FitCase {
  PixelSize source, limit, fitted;
};
class Fitting : public ::testing::TestWithParam<FitCase> {};
// The smaller of the two side ratios decides. For 4000x3000 within 1448x1024 they are 0.362 and
// 0.341, so the height fills its limit and the width becomes 1365.
TEST_P(Fitting, KeepsAspectAndNeverEnlarges) {
  EXPECT_EQ(fitWithin(GetParam().source, GetParam().limit), GetParam().fitted);
}
// The last four cases are the edges: a picture smaller than its limit keeps its size, a side that
// would shrink to 0.01 stays at 1, a limit of 0 leaves that side unbounded, and a source with an
// empty side gives 0x0.
INSTANTIATE_TEST_SUITE_P(Cases, Fitting,
                         ::testing::Values(FitCase{{4000, 3000}, {1080, 1920}, {1080, 810}},
                                           FitCase{{3000, 4000}, {1080, 1920}, {1080, 1440}},
                                           FitCase{{4000, 3000}, {1448, 1024}, {1365, 1024}},
                                           FitCase{{200, 100}, {1000, 1000}, {200, 100}},
                                           FitCase{{10000, 1}, {100, 100}, {100, 1}},
                                           FitCase{{640, 480}, {0, 240}, {320, 240}},
                                           FitCase{{0, 480}, {100, 100}, {0, 0}}));

// Each side is rounded up on its own: 1080 is past the step at 1024 and goes to 1449, while 810
// goes to 1024. Sizes between two steps share one decode, so a slow zoom does not decode at every
// frame. Zero and negative sides get the smallest step, 64, and huge ones stop at 16384.
TEST(DecodeLimit, RoundsUpToSharedSteps) {
  EXPECT_EQ(decodeLimitFor({1080, 810}), (PixelSize{1449, 1024}));
  EXPECT_EQ(decodeLimitFor({1000, 1000}), decodeLimitFor({1020, 1010}));  // a little zoom: same decode
  EXPECT_EQ(decodeLimitFor({0, -5}), (PixelSize{64, 64}));
  EXPECT_EQ(decodeLimitFor({1 << 30, 64}), (PixelSize{16384, 64}));
}

// Textures are numbers and bytes are counted; no GPU involved.
class CountingUploader : public TextureUploader {
 public:
  // Counts uploads apart from the live textures: live shrinks on release, while uploads keeps
  // growing and so shows whether a copy was reused or made again.
  TextureName upload(const DecodedPicture& p) override {
    live[++last] = p.size;
    ++uploads;
    return last;
  }
  void release(TextureName t) override { live.erase(t); }
  // Size of each texture uploaded and not yet released, to be compared with what the cache
  // believes it holds.
  std::map<TextureName, PixelSize> live;
  TextureName last = 0;
  int uploads = 0;
};

// Gives each test its own folder, store and counting uploader. Loader and cache are made in the
// tests, since mode and budget differ between them.
class Cache : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::instance().setEcho(false);
    store_.addRoot(folder_.path());
    std::filesystem::create_directories(folder_.path() / "gallery");
  }
  // Writes path with ".png" added, while the tests ask the cache for the path without it.
  void picture(const std::string& path, int w, int h) {
    ASSERT_TRUE(writePicture(folder_.path() / (path + ".png"), w, h, {0.3f, 0.6f, 0.9f, 1}));
  }
  TempFolder folder_;
  ResourceStore store_;
  CountingUploader uploader_;
};

// The pictures are smaller than the size asked for, so they decode whole, at 300 x 200 x 4 bytes.
TEST_F(Cache, AGalleryOfManyPicturesKeepsOnlyWhatTheBudgetHolds) {
  PictureLoader loader(store_, PictureLoader::Mode::Immediate);
  // Each picture decodes to 300x200 at the size shown: 240,000 bytes. The budget holds three.
  PictureCache cache(loader, uploader_, 3 * 240000);
  for (int i = 0; i < 100; ++i) picture("gallery/p" + std::to_string(i), 300, 200);
  std::size_t most = 0;
  for (int i = 0; i < 100; ++i) {
    cache.beginFrame();
    const PictureLookup l = cache.acquire("gallery/p" + std::to_string(i), {1080, 720});
    ASSERT_EQ(l.state, PictureState::Ready);
    EXPECT_EQ(l.texture->size, (PixelSize{300, 200}));
    // The peak is taken after each acquire, because a count at the end alone would miss a moment
    // when the budget was exceeded.
    most = std::max(most, uploader_.live.size());
  }
  cache.beginFrame();
  EXPECT_LE(most, 3u);  // room is made before the one drawn now is uploaded
  EXPECT_LE(cache.residentBytes(), cache.budget());
  EXPECT_EQ(cache.textureCount(), uploader_.live.size());
}

// With a budget of one byte, each 256-byte picture is too much by itself. Being drawn in the
// current frame still protects both, and the next beginFrame releases them because that protection
// has ended.
TEST_F(Cache, PicturesDrawnThisFrameStayEvenPastTheBudget) {
  PictureLoader loader(store_, PictureLoader::Mode::Immediate);
  PictureCache cache(loader, uploader_, 1);
  picture("a", 8, 8);
  picture("b", 8, 8);
  cache.beginFrame();
  EXPECT_EQ(cache.acquire("a", {8, 8}).state, PictureState::Ready);
  EXPECT_EQ(cache.acquire("b", {8, 8}).state, PictureState::Ready);
  EXPECT_EQ(uploader_.live.size(), 2u);
  cache.beginFrame();  // neither drawn any more
  EXPECT_EQ(uploader_.live.size(), 0u);
}

// Here the default budget is not what limits the cache: endFrame gets the frame size, and large
// pictures are judged against it. Each page covers 30,000 of 120,000 pixels, the icon only 400, so
// the icon stays although it was drawn in the first frame alone.
TEST_F(Cache, LargePicturesOutOfSightStayOnlyAsTheLastFewDrawn) {
  PictureLoader loader(store_, PictureLoader::Mode::Immediate);
  PictureCache cache(loader, uploader_);
  const PixelSize frame{400, 300};
  for (int i = 0; i < 6; ++i) picture("gallery/p" + std::to_string(i), 200, 150);  // a quarter of the frame
  picture("icon", 20, 20);
  for (int i = 0; i < 6; ++i) {
    cache.beginFrame();
    ASSERT_EQ(cache.acquire("gallery/p" + std::to_string(i), {200, 150}).state, PictureState::Ready);
    if (i == 0) {
      ASSERT_EQ(cache.acquire("icon", {20, 20}).state, PictureState::Ready);
    }
    cache.endFrame(frame);
  }
  // The page shown, the two before it, and the small picture, though not drawn since the first.
  EXPECT_EQ(uploader_.live.size(), 4u);
  // Six pages and one icon, each uploaded once.
  EXPECT_EQ(uploader_.uploads, 7);
  cache.beginFrame();
  EXPECT_EQ(cache.acquire("gallery/p3", {200, 150}).state, PictureState::Ready);
  EXPECT_EQ(cache.acquire("icon", {20, 20}).state, PictureState::Ready);
  EXPECT_EQ(uploader_.uploads, 7);
  // p2 was the fourth page from the end and had been released, so it costs an eighth upload.
  EXPECT_EQ(cache.acquire("gallery/p2", {200, 150}).state, PictureState::Ready);
  EXPECT_EQ(uploader_.uploads, 8);
  EXPECT_EQ(cache.textureCount(), uploader_.live.size());
}

// Shown at 1080x810, the decode limit is 1449x1024 and the picture fits it at 1365x1024. That copy
// also serves 200x150, with no new upload. At 3000x2250 it is too small, so a second copy is
// decoded: the height limit of 2897 gives a width of 4000 x 2897 / 3000, or 3863.
TEST_F(Cache, LargePhotosAreDecodedToTheShownSizeAndReusedWhenShownSmaller) {
  PictureLoader loader(store_, PictureLoader::Mode::Immediate);
  PictureCache cache(loader, uploader_);
  picture("photo", 4000, 3000);
  cache.beginFrame();
  const PictureLookup big = cache.acquire("photo", {1080, 810});
  ASSERT_EQ(big.state, PictureState::Ready);
  EXPECT_EQ(big.texture->size, (PixelSize{1365, 1024}));
  EXPECT_EQ(big.texture->source, (PixelSize{4000, 3000}));
  EXPECT_EQ(cache.acquire("photo", {200, 150}).texture->texture, big.texture->texture);
  EXPECT_EQ(uploader_.uploads, 1);
  const PictureLookup zoomed = cache.acquire("photo", {3000, 2250});
  EXPECT_EQ(zoomed.texture->size, (PixelSize{3863, 2897}));
  EXPECT_EQ(uploader_.uploads, 2);
}

// Exact mode switches off the reuse of a larger copy for a smaller showing. Both sizes of the
// photo then live side by side, and going back to the first finds its copy again.
TEST_F(Cache, WithExactSizesACopyIsUsedOnlyAtTheSizeADecodeWouldGiveNow) {
  PictureLoader loader(store_, PictureLoader::Mode::Immediate);
  PictureCache cache(loader, uploader_);
  cache.setExactSizes(true);
  picture("photo", 4000, 3000);
  picture("icon", 8, 8);
  cache.beginFrame();
  const PictureLookup big = cache.acquire("photo", {1080, 810});
  const PictureLookup small = cache.acquire("photo", {200, 150});
  ASSERT_EQ(small.state, PictureState::Ready);
  EXPECT_NE(small.texture->texture, big.texture->texture);
  EXPECT_EQ(small.texture->size, fitWithin({4000, 3000}, decodeLimitFor({200, 150})));
  EXPECT_EQ(cache.acquire("photo", {1080, 810}).texture->texture, big.texture->texture);
  // A picture smaller than either size decodes whole both times: the one copy serves.
  EXPECT_EQ(cache.acquire("icon", {8, 8}).texture->texture, cache.acquire("icon", {100, 100}).texture->texture);
  // Two copies of the photo and one of the icon.
  EXPECT_EQ(uploader_.uploads, 3);
}

TEST_F(Cache, AMissingPictureFailsOnceAndIsLoggedOnce) {
  PictureLoader loader(store_, PictureLoader::Mode::Immediate);
  PictureCache cache(loader, uploader_);
  // The log is shared by the whole process, so lines left by earlier tests are taken out first;
  // otherwise the count below would include them.
  Log::instance().takeNew();
  EXPECT_EQ(cache.acquire("nowhere", {10, 10}).state, PictureState::Failed);
  // Another size of a name that already failed fails again without a new line, so three requests
  // leave two lines, one for each name.
  EXPECT_EQ(cache.acquire("nowhere", {500, 10}).state, PictureState::Failed);
  EXPECT_EQ(cache.acquire("../escape", {10, 10}).state, PictureState::Failed);
  const auto lines = Log::instance().takeNew();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "picture 'nowhere' cannot be shown: not found");
}

// A lookup can be Loading and still carry a texture. On the first request there is nothing to
// show; on the larger one the 100x75 copy fills in until the full decode arrives. Code that draws
// must therefore look at the texture and not only at the state.
TEST_F(Cache, BackgroundDecodingShowsASmallerCopyMeanwhile) {
  PictureLoader loader(store_, PictureLoader::Mode::Background);
  PictureCache cache(loader, uploader_);
  picture("photo", 800, 600);
  cache.beginFrame();
  const PictureLookup first = cache.acquire("photo", {100, 75});
  EXPECT_EQ(first.state, PictureState::Loading);
  EXPECT_FALSE(first.texture);
  // Makes the test independent of thread timing: the decode has finished before the next frame
  // looks for it.
  loader.waitIdle();
  cache.beginFrame();
  const PictureLookup small = cache.acquire("photo", {100, 75});
  ASSERT_EQ(small.state, PictureState::Ready);
  const PictureLookup larger = cache.acquire("photo", {800, 600});
  EXPECT_EQ(larger.state, PictureState::Loading);
  ASSERT_TRUE(larger.texture);
  EXPECT_EQ(larger.texture->texture, small.texture->texture);
  loader.waitIdle();
  cache.beginFrame();
  EXPECT_EQ(cache.acquire("photo", {800, 600}).texture->size, (PixelSize{800, 600}));
}

// Asks for 60 decodes at once without taking results in between. All 60 must come back, but a
// result may carry no picture, so a caller waiting on a request is still told. At least kMaxQueued
// of them must really be decoded.
TEST_F(Cache, EveryBackgroundRequestIsAnsweredOnceEvenWhenTheyPileUp) {
  for (int i = 0; i < 60; ++i) picture("gallery/p" + std::to_string(i), 16, 16);
  PictureLoader loader(store_, PictureLoader::Mode::Background);
  for (int i = 0; i < 60; ++i) loader.request({"gallery/p" + std::to_string(i), {16, 16}});
  loader.waitIdle();
  const auto results = loader.takeFinished();
  EXPECT_EQ(results.size(), 60u);
  std::size_t decoded = 0;
  for (const auto& r : results) decoded += r.picture ? 1 : 0;
  EXPECT_GE(decoded, PictureLoader::kMaxQueued);
}

TEST_F(Cache, APictureDecodedAheadIsThereAsSoonAsItIsAskedFor) {
  picture("photo", 800, 600);
  PictureLoader loader(store_, PictureLoader::Mode::Background);
  PictureCache cache(loader, uploader_);
  const PixelSize onScreen{100, 75};
  // The prefetch has to name the decode limit, not the size on screen, to match what acquire will
  // ask the loader for.
  loader.prefetch({"photo", decodeLimitFor(onScreen)});
  loader.prefetch({"photo", decodeLimitFor(onScreen)});  // the same decode, not a second one
  loader.waitIdle();
  EXPECT_TRUE(loader.takeFinished().empty());  // waiting for its request
  cache.beginFrame();
  EXPECT_EQ(cache.acquire("photo", onScreen).state, PictureState::Ready);  // in the frame that asks
  EXPECT_EQ(uploader_.uploads, 1);
  // The decode made ahead was handed over once, to the cache. Nothing is kept for a second
  // request, so this one returns false and its result arrives through takeFinished.
  EXPECT_FALSE(loader.request({"photo", decodeLimitFor(onScreen)}));  // asked again: decoded again
  loader.waitIdle();
  EXPECT_EQ(loader.takeFinished().size(), 1u);
}

// The file shrinks from 64x64 to 32x32 after the drop, so the size of the result tells whether it
// came from the old decode or from a new read.
TEST_F(Cache, WhatWasDecodedAheadAndNotAskedForCanBeDropped) {
  picture("photo", 64, 64);
  PictureLoader loader(store_, PictureLoader::Mode::Background);
  loader.prefetch({"photo", {64, 64}});
  loader.waitIdle();
  loader.dropUnasked();
  picture("photo", 32, 32);  // the file changed meanwhile: what was decoded ahead would be stale
  loader.request({"photo", {64, 64}});
  loader.waitIdle();
  const auto results = loader.takeFinished();
  ASSERT_EQ(results.size(), 1u);
  ASSERT_TRUE(results[0].picture);
  EXPECT_EQ(results[0].picture->size, (PixelSize{32, 32}));

  PictureLoader immediate(store_, PictureLoader::Mode::Immediate);  // pictures decode when drawn
  immediate.prefetch({"photo", {64, 64}});
  immediate.request({"photo", {64, 64}});
  // One result for two calls: in immediate mode the prefetch adds none of its own, and only the
  // request is answered.
  EXPECT_EQ(immediate.takeFinished().size(), 1u);
}

}  // namespace
}  // namespace engine::backend
