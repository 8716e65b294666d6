// A narration of an hour in Opus, the kind of file a guide's long walk is: the time from the
// "audio" action to its first decoded samples, and the resident memory while the whole hour
// plays on the frame clock (flat: the sound streams, only about a second is ever decoded ahead).
//
// The hour is the sample guide's English walk (ten minutes of speech) six times over, encoded
// once with ffmpeg into the system's temporary folder and kept there for later runs.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/App.h"
#include "navigation/LoadData.h"
#include "navigation/SettingsLoader.h"
#include "navigation/Undo.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/media/AudioSource.h"

namespace {

const std::filesystem::path kSource = GUIDE_BENCH_SOURCE_DIR;

// A guide folder whose only sound is the hour: the sample guide's documents come from behind.
std::filesystem::path hourGuide() {
  const auto root = std::filesystem::temp_directory_path() / "guide-bench-hour";
  const auto hour = root / "Sounds/en/welcome-narration.opus";
  if (std::filesystem::exists(hour)) return root;
  std::filesystem::create_directories(hour.parent_path());
  const auto walk = kSource / "content/Sounds/en/welcome-narration.opus";
  const std::string command = "ffmpeg -loglevel error -y -stream_loop 5 -i '" + walk.string() +
                              "' -c:a libopus -b:a 16k -application voip -f ogg '" + hour.string() + ".part' && mv '" +
                              hour.string() + ".part' '" + hour.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  return root;
}

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

struct Guide {
  explicit Guide(const std::filesystem::path& hour) {
    engine::Log::instance().setEcho(false);
    LoadData::ResetState();
    SettingsLoader::settings.reset();
    Assets::Scripts::Undo::stack.clear();
    guide::AppOptions options;
    options.content = hour;
    options.resources = kSource / "resources";
    options.preferences = hour / "preferences";
    app = std::make_unique<guide::App>(options);
    app->store().addRoot(kSource / "content");
    app->preferences().set("language", "en");
    app->start();
    app->frame();
    app->frame();
  }
  engine::AudioSource* player() { return app->world().findFirst<engine::AudioSource>(); }
  std::unique_ptr<guide::App> app;
};

void ActionToFirstSamplesOfAnHourOfOpus(benchmark::State& state) {
  const auto hour = hourGuide();
  if (hour.empty()) {
    state.SkipWithError("ffmpeg could not make the hour");
    return;
  }
  Guide g(hour);
  engine::DisplayObject& button = g.app->world().require("footer").child(0);
  for (auto _ : state) {
    // On the frame clock the action returns once the first block is decoded.
    const auto start = std::chrono::steady_clock::now();
    LoadData::ChangeScene(std::string("audio"), std::string("Sounds/en/welcome-narration"), button);
    const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (g.player() == nullptr || !g.player()->clipLoaded()) state.SkipWithError("no samples");
    state.SetIterationTime(took);
    state.counters["length_minutes"] = g.player()->clipLength() / 60;
    LoadData::ChangeScene(std::string("audio"), std::string("Sounds/en/welcome-narration"), button);  // stops it
    g.app->frame();
  }
}
BENCHMARK(ActionToFirstSamplesOfAnHourOfOpus)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void ResidentMemoryWhileAnHourPlays(benchmark::State& state) {
  const auto hour = hourGuide();
  if (hour.empty()) {
    state.SkipWithError("ffmpeg could not make the hour");
    return;
  }
  for (auto _ : state) {
    Guide g(hour);
    engine::DisplayObject& button = g.app->world().require("footer").child(0);
    LoadData::ChangeScene(std::string("audio"), std::string("Sounds/en/welcome-narration"), button);
    g.app->frame();
    const double atStart = residentMegabytes();
    double highest = atStart, afterAMinute = 0, afterHalfAnHour = 0;
    int frames = 0;
    while (g.player() != nullptr && g.player()->isPlaying()) {
      g.app->frame();
      if (++frames % 3600 == 0) highest = std::max(highest, residentMegabytes());
      if (frames == 3600) afterAMinute = residentMegabytes();
      if (frames == 30 * 3600) afterHalfAnHour = residentMegabytes();
    }
    state.counters["played_minutes"] = frames / 3600.0;
    state.counters["rss_start_MB"] = atStart;
    state.counters["rss_after_a_minute_MB"] = afterAMinute;
    state.counters["rss_after_half_an_hour_MB"] = afterHalfAnHour;
    state.counters["rss_highest_MB"] = highest;
    state.counters["rss_end_MB"] = residentMegabytes();
  }
}
BENCHMARK(ResidentMemoryWhileAnHourPlays)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
