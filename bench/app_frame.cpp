// CPU time of one steady frame of the real guide, drawn headless: the sample guide's main screen,
// and a list of 200 entries with pictures. The frame includes layout, drawing list and GL submit;
// with the software renderer the rasterising happens on our thread too, so the "collect" figures
// (everything but GL) are the ones that compare with a phone.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "SampleGuide.h"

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

void steadyFrame(benchmark::State& state, const char* action, const char* data) {
  benchguide::TempRoot extra;
  writeLongList(extra.path);
  benchguide::SampleGuide guide(extra);
  if (!guide.open(state, action, data)) return;
  for (int i = 0; i < 30; ++i) guide.app.frame();  // built, laid out, pictures decoded
  for (auto _ : state) guide.app.frame();
}

void BM_MainScreenFrame(benchmark::State& s) { steadyFrame(s, "main", "main"); }
void BM_ListOf200Frame(benchmark::State& s) { steadyFrame(s, "list", "long"); }
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOf200Frame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
