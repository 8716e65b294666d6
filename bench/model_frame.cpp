// CPU time of one steady frame of the model viewer while the camera orbits (a finger held and
// moving), headless: the sample clock tower, and a sphere of about 100,000 triangles.
//
// "Frame" is the whole frame with drawing: the frame ticks, layout, the 3D view and the interface
// handed to GL. Mesa's software renderer shades the vertices of each draw call on our thread, so
// for the large model that figure is mostly the renderer's own work; "Prepare" is the same frame
// without drawing, plus collecting its 3D view: what the engine does before GL sees anything.
// (The interface's draw list is measured by bench_app_frame.)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ModelFiles.h"
#include "app/App.h"
#include "app/Drawing.h"
#include "navigation/LoadData.h"
#include "navigation/Undo.h"
#include "platform/io/Log.h"
#include "platform/scene3d/SceneView.h"

namespace {

std::filesystem::path sourceDir() { return std::filesystem::path(GUIDE_BENCH_SOURCE_DIR); }

// The sample guide with one more model document, its model a large sphere.
struct Sphere {
  Sphere() {
    std::string pattern = (std::filesystem::temp_directory_path() / "guide-bench-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(root / "Models");
    std::ofstream(root / "Models/sphere.glb", std::ios::binary) << modelfiles::sphereGlb(100000);
    std::filesystem::create_directories(root / "data/en");
    std::ifstream in(sourceDir() / "content/data/en/clock-tower-3d.xml");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::string from = "Models/clock-tower";
    text.replace(text.find(from), from.size(), "Models/sphere");
    std::ofstream(root / "data/en/sphere-3d.xml") << text;
  }
  ~Sphere() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::filesystem::path root;
};

void orbitingFrames(benchmark::State& state, const char* document, bool draw) {
  engine::Log::instance().setEcho(false);
  Sphere extra;
  guide::AppOptions options;
  options.content = sourceDir() / "content";
  options.resources = sourceDir() / "resources";
  options.preferences = extra.root / "preferences";
  guide::App app(options);
  app.store().addRoot(extra.root);
  auto drawing = guide::HeadlessDrawing::attach(app);
  if (!drawing) {
    state.SkipWithError("no GL context");
    return;
  }
  app.preferences().set("language", "en");
  LoadData::ResetState();
  Assets::Scripts::Undo::stack.clear();
  LoadData::action = "model";
  LoadData::data = document;
  app.world().loadStage("model");
  engine::RawInput finger;
  finger.contacts.push_back({0, {300, 900}});
  for (int i = 0; i < 10; ++i) app.frame(finger);
  drawing->setDrawing(draw);
  engine::scene3d::SceneView view;
  float x = 300;
  std::size_t meshes = 0;
  for (auto _ : state) {
    x = x > 700 ? 300 : x + 4;
    finger.contacts[0].position.x = x;
    app.frame(finger);
    if (!draw) {
      engine::scene3d::collectSceneView(app.world(), 1080.0f / 1920.0f, view);
      meshes = view.meshes.size();
    }
  }
  if (!draw) state.counters["meshes"] = static_cast<double>(meshes);
}

void BM_ModelFrame_Tower(benchmark::State& s) { orbitingFrames(s, "clock-tower-3d", true); }
void BM_ModelFrame_Sphere100k(benchmark::State& s) { orbitingFrames(s, "sphere-3d", true); }
void BM_ModelPrepare_Tower(benchmark::State& s) { orbitingFrames(s, "clock-tower-3d", false); }
void BM_ModelPrepare_Sphere100k(benchmark::State& s) { orbitingFrames(s, "sphere-3d", false); }
BENCHMARK(BM_ModelFrame_Tower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelFrame_Sphere100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelPrepare_Tower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelPrepare_Sphere100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
