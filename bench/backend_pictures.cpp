// A 4000 x 3000 photograph from the moment the gallery asks for it to the frame that can draw it:
// read from the store, decoded on the loader's worker at the size the gallery shows it
// (1080 x 1390 on a 1080 x 1920 screen), uploaded as a texture. Headless, so the upload goes to
// the software rasteriser.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/pictures/PictureDecoder.h"
#include "platform/io/Log.h"

namespace {

using namespace engine;
using namespace engine::backend;

const PixelSize kScreen{1080, 1920};
const PixelSize kGalleryPicture{1080, 1390};  // the gallery's picture element, aspect kept inside

std::filesystem::path photoFolder() { return std::filesystem::path(GUIDE_BENCH_SOURCE_DIR) / "content"; }
constexpr const char* kPhoto = "Pictures/town-panorama";  // 4000 x 3000

void BM_PhotoRequestToTexture(benchmark::State& state) {
  Log::instance().setEcho(false);
  ResourceStore store;
  store.addRoot(photoFolder());
  RendererOptions options = HeadlessBackend::defaultOptions();
  options.pictureMode = PictureLoader::Mode::Background;
  std::unique_ptr<HeadlessBackend> graphics;
  try {
    graphics = HeadlessBackend::create(store, kScreen, options);
  } catch (const BackendError& e) {
    state.SkipWithError(e.what());
    return;
  }
  PictureCache& cache = graphics->renderer().pictures();
  PixelSize shown;
  for (auto _ : state) {
    cache.clear();
    cache.beginFrame();
    cache.acquire(kPhoto, kGalleryPicture);
    graphics->renderer().pictureLoader().waitIdle();
    cache.beginFrame();
    const PictureLookup found = cache.acquire(kPhoto, kGalleryPicture);
    if (found.state != PictureState::Ready) {
      state.SkipWithError("the photograph did not decode");
      return;
    }
    shown = found.texture->size;
    graphics->renderer().gl().Finish();
  }
  state.counters["width"] = shown.width;
  state.counters["height"] = shown.height;
}
BENCHMARK(BM_PhotoRequestToTexture)->Unit(benchmark::kMillisecond)->UseRealTime();

// A decode alone, on the calling thread.
void decodeFile(benchmark::State& state, const std::string& file, PixelSize shown) {
  std::ifstream in(photoFolder() / file, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::string error;
  for (auto _ : state) {
    auto picture = decodePicture(bytes, decodeLimitFor(shown), error);
    if (!picture) {
      state.SkipWithError(error.c_str());
      return;
    }
    benchmark::DoNotOptimize(picture->rgba.data());
  }
}

void BM_PhotoDecode(benchmark::State& state) { decodeFile(state, std::string(kPhoto) + ".jpg", kGalleryPicture); }
BENCHMARK(BM_PhotoDecode)->Unit(benchmark::kMillisecond);

// One of the main screen's sixteen tiles: a 512 x 512 PNG with transparency, shown 218 pixels wide.
void BM_TileDecode(benchmark::State& state) { decodeFile(state, "Pictures/tiles/park.png", {218, 218}); }
BENCHMARK(BM_TileDecode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
