// CPU time of one steady frame of the real guide, drawn headless: the sample guide's main screen,
// and a list of 200 entries with pictures. The frame includes layout, drawing list and GL submit;
// with the software renderer the rasterising happens on our thread too, so the "collect" figures
// (everything but GL) are the ones that compare with a phone.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "SampleGuide.h"
#include "platform/backend/Backend.h"
#include "platform/backend/gl/Renderer.h"

namespace {

// One more document: a list of 200 entries, each with a picture.
void writeLongList(const std::filesystem::path& root) {
  std::string list =
      "<scene><header><title>200</title><buttons><button><icon>icons/Back</icon><action>back</action></button>"
      "<button><icon>icons/Home</icon><action>main</action><data>main</data></button></buttons></header>"
      "<footer><buttons/></footer><body><image>Pictures/top/sights</image><list>";
  for (int i = 0; i < 200; ++i)
    list += "<listItem><image>Pictures/list/old-bridge</image><text>Entry " + std::to_string(i) +
            "~its second line</text><action>list</action><data>long</data></listItem>";
  list += "</list></body></scene>";
  std::filesystem::create_directories(root / "data/en");
  std::ofstream(root / "data/en/long.xml") << list;
}

// With waitForDrawing each frame's GL work is finished before the next, so all of it falls within
// the frame that made it.
void steadyFrame(benchmark::State& state, const char* action, const char* data, bool waitForDrawing) {
  benchguide::TempRoot extra;
  writeLongList(extra.path);
  benchguide::SampleGuide guide(extra);
  if (!guide.open(state, action, data)) return;
  for (int i = 0; i < 30; ++i) guide.app.frame();  // built, laid out, pictures decoded
  engine::backend::Renderer& renderer = guide.drawing->backend().renderer();
  renderer.gl().Finish();
  for (auto _ : state) {
    guide.app.frame();
    if (waitForDrawing) renderer.gl().Finish();
  }
  state.counters["drawCalls"] = static_cast<double>(renderer.stats().drawCalls);
  state.counters["quads"] = static_cast<double>(renderer.stats().quads);
}

void BM_MainScreenFrame(benchmark::State& s) { steadyFrame(s, "main", "main", false); }
void BM_ListOf200Frame(benchmark::State& s) { steadyFrame(s, "list", "long", false); }
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOf200Frame)->Unit(benchmark::kMillisecond);

// The same frames drawn to the end, with the CPU time of every thread: the software rasteriser's
// threads do most of the drawing.
void BM_MainScreenFrameAllThreads(benchmark::State& s) { steadyFrame(s, "main", "main", true); }
void BM_ListOf200FrameAllThreads(benchmark::State& s) { steadyFrame(s, "list", "long", true); }
BENCHMARK(BM_MainScreenFrameAllThreads)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOf200FrameAllThreads)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
