// CPU time of one steady frame of the real guide, drawn headless: the sample guide's main screen,
// and a list of 200 entries with pictures. The frame includes layout, drawing list and GL submit;
// with the software renderer the rasterising happens on our thread too, so the "collect" figures
// (everything but GL) are the ones that compare with a phone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/App.h"
#include "app/Drawing.h"
#include "navigation/LoadData.h"
#include "navigation/Undo.h"
#include "platform/io/Log.h"

namespace {

std::filesystem::path sourceDir() { return std::filesystem::path(GUIDE_BENCH_SOURCE_DIR); }

// The sample guide with one more document: a list of 200 entries, each with a picture.
struct LongList {
  LongList() {
    std::string pattern = (std::filesystem::temp_directory_path() / "guide-bench-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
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
  ~LongList() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::filesystem::path root;
};

void steadyFrame(benchmark::State& state, const char* action, const char* data) {
  engine::Log::instance().setEcho(false);
  LongList extra;
  guide::AppOptions options;
  options.content = sourceDir() / "content";
  options.resources = sourceDir() / "resources";
  options.preferences = extra.root / "preferences";
  guide::App app(options);
  app.store().addRoot(extra.root);  // after the content and the app's own: only the long list
  std::string why;
  auto drawing = guide::Drawing::attach(app, "headless", why);
  if (!drawing) {
    state.SkipWithError(why.c_str());
    return;
  }
  app.preferences().set("language", "en");
  LoadData::ResetState();
  Assets::Scripts::Undo::stack.clear();
  LoadData::action = action;
  LoadData::data = data;
  app.world().loadStage(action);
  for (int i = 0; i < 30; ++i) app.frame();  // built, laid out, pictures decoded
  for (auto _ : state) app.frame();
}

void BM_MainScreenFrame(benchmark::State& s) { steadyFrame(s, "main", "main"); }
void BM_ListOf200Frame(benchmark::State& s) { steadyFrame(s, "list", "long"); }
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOf200Frame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
