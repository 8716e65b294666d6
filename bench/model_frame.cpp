// CPU time of one steady frame of the model viewer while the camera orbits (a finger held and
// moving), headless: the sample clock tower, and a sphere of about 100,000 triangles.
//
// "Frame" is the whole frame with drawing: the frame ticks, layout, the 3D view and the interface
// handed to GL. Mesa's software renderer shades the vertices of each draw call on our thread, so
// for the large model that figure is mostly the renderer's own work; "Prepare" is the same frame
// without drawing, plus collecting its 3D view: what the engine does before GL sees anything.
// (The interface's draw list is measured by bench_app_frame.)
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ModelFiles.h"
#include "SampleGuide.h"
#include "platform/scene3d/SceneView.h"

namespace {

// One more model document, its model a sphere of about 100,000 triangles.
void writeSphere(const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "Models");
  std::ofstream(root / "Models/sphere.glb", std::ios::binary) << modelfiles::sphereGlb(100000);
  std::filesystem::create_directories(root / "data/en");
  std::ifstream in(benchguide::sourceDir() / "content/data/en/clock-tower-3d.xml");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  const std::string from = "Models/clock-tower";
  text.replace(text.find(from), from.size(), "Models/sphere");
  std::ofstream(root / "data/en/sphere-3d.xml") << text;
}

void orbitingFrames(benchmark::State& state, const char* document, bool draw) {
  benchguide::TempRoot extra;
  writeSphere(extra.path);
  benchguide::SampleGuide guide(extra);
  if (!guide.open(state, "model", document)) return;
  engine::RawInput finger;
  finger.contacts.push_back({0, {300, 900}});
  for (int i = 0; i < 10; ++i) guide.app.frame(finger);
  guide.drawing->setDrawing(draw);
  engine::scene3d::SceneView view;
  float x = 300;
  for (auto _ : state) {
    x = x > 700 ? 300 : x + 4;
    finger.contacts[0].position.x = x;
    guide.app.frame(finger);
    if (!draw) engine::scene3d::collectSceneView(guide.app.world(), 1080.0f / 1920.0f, view);
  }
  if (!draw) state.counters["meshes"] = static_cast<double>(view.meshes.size());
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
