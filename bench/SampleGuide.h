#pragma once
// The sample guide run headless for benchmarks of whole frames: its content and the app's own
// resources, one more folder of extra documents and models after them, English, and one screen
// opened as the loader opens it after a navigation.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/Drawing.h"
#include "app/Registration.h"
#include "navigation/LoadData.h"
#include "platform/io/Log.h"

namespace benchguide {

inline std::filesystem::path sourceDir() { return std::filesystem::path(GUIDE_BENCH_SOURCE_DIR); }

// A fresh temporary folder, removed with what it holds.
struct TempRoot {
  TempRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "guide-bench-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~TempRoot() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;
  std::filesystem::path path;
};

struct SampleGuide {
  // extra is searched after the content and the app's own resources, so it only adds.
  explicit SampleGuide(const TempRoot& extra) : app(options(extra)) {
    engine::Log::instance().setEcho(false);
    app.store().addRoot(extra.path);
    drawing = guide::Drawing::attach(app, "headless", why);
    app.preferences().set("language", "en");
  }
  // Opens the screen; false, with the benchmark skipped, where nothing can be drawn.
  bool open(benchmark::State& state, const char* action, const char* data) {
    if (!drawing) {
      state.SkipWithError(why.c_str());
      return false;
    }
    guide::resetProcessState();
    LoadData::action = action;
    LoadData::data = data;
    app.world().loadStage(action);
    return true;
  }

  guide::App app;
  std::string why;  // when there is no drawing
  std::unique_ptr<guide::Drawing> drawing;

 private:
  static guide::AppOptions options(const TempRoot& extra) {
    guide::AppOptions o;
    o.content = sourceDir() / "content";
    o.resources = sourceDir() / "resources";
    o.preferences = extra.path / "preferences";
    return o;
  }
};

}  // namespace benchguide
