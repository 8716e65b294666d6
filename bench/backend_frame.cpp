// CPU time of one interface frame's drawing: building the draw list and submitting it, headless.
// The GPU's own work is waited for outside the timing.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/draw/TextBlock.h"
#include "platform/io/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

using namespace engine;
using namespace engine::backend;

constexpr int kQuads = 200;
constexpr int kLabels = 50;
constexpr int kPictures = 10;
const PixelSize kScreen{1080, 1920};

// Ten small pictures in a temporary folder, made once.
const std::filesystem::path& pictureFolder() {
  static const std::filesystem::path folder = [] {
    auto dir = std::filesystem::temp_directory_path() / "guide-bench-backend";
    std::filesystem::create_directories(dir);
    for (int i = 0; i < kPictures; ++i) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 96, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(20 * i), 120, 200, 255));
      IMG_SavePNG(s, (dir / ("p" + std::to_string(i) + ".png")).string().c_str());
      SDL_FreeSurface(s);
    }
    return dir;
  }();
  return folder;
}

struct Bench {
  ResourceStore store;
  std::unique_ptr<HeadlessBackend> graphics;
  bool make(benchmark::State& state) {
    Log::instance().setEcho(false);
    store.addRoot(pictureFolder());
    try {
      graphics = HeadlessBackend::create(store, kScreen);
    } catch (const BackendError& e) {
      state.SkipWithError(e.what());
      return false;
    }
    return true;
  }
  void finish(benchmark::State& state) {
    state.PauseTiming();
    graphics->renderer().gl().Finish();
    state.ResumeTiming();
  }
};

Rect row(int i) {
  const float y = 1900.0f - static_cast<float>(i % 40) * 47.0f;
  const float x = static_cast<float>(i / 40) * 210.0f;
  return {{x, y - 44}, {x + 200, y}};
}

// A label of two lines in two styles, broken as the engine breaks it.
std::shared_ptr<const TextBlock> label(int i, const TextMeasurer& measurer) {
  const std::vector<TextRun> runs{{"Stara čaršija " + std::to_string(i), {16, {0, 0, 0, 1}, true, false}},
                                  {" — Ђурђевдан у граду, šetnja", {14, {0, 0, 0, 1}, false, false}}};
  return std::make_shared<const TextBlock>(blockOf(runs, {200, 44}, true, {0, 0}, measurer));
}

// 200 quads (backgrounds and pictures, some clipped) and 50 labels of two lines, their blocks
// kept between frames as the labels keep them.
struct Scene {
  std::vector<std::shared_ptr<const TextBlock>> blocks;
  DrawList list;

  explicit Scene(const TextMeasurer& measurer) {
    for (int i = 0; i < kLabels; ++i) blocks.push_back(label(i, measurer));
  }
  const DrawList& build() {
    list.clear();
    for (int i = 0; i < kQuads; ++i) {
      QuadCommand q;
      q.corners = cornersOf(row(i));
      q.color = {0.9f, 0.9f, 0.95f, 1};
      if (i % 2 == 1) q.texture = PictureSource{"p" + std::to_string(i % kPictures), std::nullopt};
      if (i >= 120) q.clip = Rect{{0, 0}, {1080, 1500}};
      list.add(std::move(q));
    }
    for (int i = 0; i < kLabels; ++i) {
      TextCommand t;
      t.block = blocks[static_cast<std::size_t>(i)];
      t.corners = cornersOf(row(i * 4));
      list.add(std::move(t));
    }
    return list;
  }
};

void BM_DrawListBuildAndSubmit(benchmark::State& state) {
  Bench b;
  if (!b.make(state)) return;
  Scene scene(b.graphics->textMeasurer());
  for (auto _ : state) {
    b.graphics->renderer().render(scene.build(), kScreen);
    b.finish(state);
  }
  state.counters["drawCalls"] = static_cast<double>(b.graphics->renderer().stats().drawCalls);
  state.counters["quads"] = static_cast<double>(b.graphics->renderer().stats().quads);
}
BENCHMARK(BM_DrawListBuildAndSubmit)->Unit(benchmark::kMicrosecond);

// Only our side: the list built and turned into batches, no GL call but glyph uploads.
void BM_DrawListBuildOnly(benchmark::State& state) {
  Bench b;
  if (!b.make(state)) return;
  Scene scene(b.graphics->textMeasurer());
  for (auto _ : state) b.graphics->renderer().prepare(scene.build(), kScreen);
}
BENCHMARK(BM_DrawListBuildOnly)->Unit(benchmark::kMicrosecond);

// An empty frame: clearing the 1080x1920 frame, which the software rasteriser does on the
// calling thread; what the frames above cost beyond it is the draw list's.
void BM_EmptyFrame(benchmark::State& state) {
  Bench b;
  if (!b.make(state)) return;
  DrawList empty;
  for (auto _ : state) {
    b.graphics->renderer().render(empty, kScreen);
    b.finish(state);
  }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// The same with every label broken and placed anew each frame: the cost when all texts change.
void BM_LabelsLaidOutEveryFrame(benchmark::State& state) {
  Bench b;
  if (!b.make(state)) return;
  DrawList list;
  for (auto _ : state) {
    list.clear();
    for (int i = 0; i < kLabels; ++i) {
      TextCommand t;
      t.block = label(i, b.graphics->textMeasurer());
      t.corners = cornersOf(row(i * 4));
      list.add(std::move(t));
    }
    b.graphics->renderer().render(list, kScreen);
    b.finish(state);
  }
}
BENCHMARK(BM_LabelsLaidOutEveryFrame)->Unit(benchmark::kMicrosecond);

// A world of 200 images and 50 labels that describe themselves to the interface's draw list: the
// whole drawing step of a frame as the app runs it.
struct InterfaceWorld {
  World world;
  explicit InterfaceWorld(DrawSystem& drawing) {
    world.setScreenSize({1080, 1920});
    world.addSystem(&drawing);
    DisplayObject& screen = world.createRoot("Screen");
    screen.addRect({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    for (int i = 0; i < kQuads; ++i) {
      DisplayObject& o = screen.addChild("Image" + std::to_string(i));
      const Rect r = row(i);
      o.addRect({{0, 0}, {0, 0}, {0, 0}, r.min, r.size()});
      auto& image = o.add<Image>();
      if (i % 2 == 1) image.picture = "p" + std::to_string(i % kPictures);
      if (i < kLabels) {
        DisplayObject& label = o.addChild("Label");
        label.addRect({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        auto& text = label.add<Text>();
        text.text = "<b>Stara čaršija " + std::to_string(i) + "</b> — Ђурђевдан у граду, šetnja";
        text.fontSize = 15;
      }
    }
  }
};

void BM_InterfaceFrame(benchmark::State& state) {
  Bench b;
  if (!b.make(state)) return;
  UiSystem ui;
  ui.setTextMeasurer(&b.graphics->textMeasurer());
  b.graphics->drawSystem().addSource(ui);
  InterfaceWorld w(b.graphics->drawSystem());
  w.world.frame(1.0 / 60);
  for (auto _ : state) {
    w.world.frame(1.0 / 60);
    b.finish(state);
  }
  state.counters["drawCalls"] = static_cast<double>(b.graphics->renderer().stats().drawCalls);
  state.counters["quads"] = static_cast<double>(b.graphics->renderer().stats().quads);
}
BENCHMARK(BM_InterfaceFrame)->Unit(benchmark::kMicrosecond);

// Our side of it alone: walking the world into a draw list and batching it, no GL drawing.
void BM_InterfaceCollectOnly(benchmark::State& state) {
  Bench b;
  if (!b.make(state)) return;
  UiSystem ui;
  ui.setTextMeasurer(&b.graphics->textMeasurer());
  InterfaceWorld w(b.graphics->drawSystem());
  DrawList list;
  for (auto _ : state) {
    list.clear();
    ui.collect(w.world, list);
    b.graphics->renderer().prepare(list, kScreen);
  }
}
BENCHMARK(BM_InterfaceCollectOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
