// Reading a model: a binary glTF file of about 2 MB (a sphere of 85,000 triangles with normals)
// from the resource store into geometry ready to draw, checks included.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ModelFiles.h"
#include "platform/io/ResourceStore.h"
#include "platform/scene3d/GltfReader.h"

namespace {

void BM_ReadGlb2MB(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "guide-bench-XXXXXX").string();
  const std::filesystem::path root = ::mkdtemp(pattern.data());
  std::filesystem::create_directories(root / "Models");
  const std::string file = modelfiles::sphereGlb(85000);
  std::ofstream(root / "Models/sphere.glb", std::ios::binary) << file;
  engine::ResourceStore store;
  store.addRoot(root);
  for (auto _ : state) benchmark::DoNotOptimize(engine::scene3d::readModel(store, "Models/sphere"));
  state.counters["bytes"] = static_cast<double>(file.size());
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_ReadGlb2MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
