// One frame of many objects, and finding by name among them.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/World.h"
#include "platform/io/Log.h"

namespace {

struct Ticking : engine::Component {
  int ticks = 0;
  void tick() override { ++ticks; }
};
struct Idle : engine::Component {};

template <class C>
void frameOf(benchmark::State& state) {
  engine::Log::instance().setEcho(false);
  engine::World world;
  const auto n = static_cast<int>(state.range(0));
  // Ten roots of n/10 objects: a realistic shallow tree.
  for (int r = 0; r < 10; ++r) {
    auto& root = world.createRoot("Root" + std::to_string(r));
    for (int i = 0; i < n / 10; ++i) root.addChild("Object" + std::to_string(i)).add<C>();
  }
  world.frame(1.0 / 60);  // set-ups
  for (auto _ : state) world.frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_FrameTicking(benchmark::State& s) { frameOf<Ticking>(s); }
void BM_FrameIdle(benchmark::State& s) { frameOf<Idle>(s); }
BENCHMARK(BM_FrameTicking)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameIdle)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FindByName(benchmark::State& state) {
  engine::World world;
  const auto n = static_cast<int>(state.range(0));
  auto& root = world.createRoot("Root");
  for (int i = 0; i < n; ++i) root.addChild("Object" + std::to_string(i));
  root.addChild("Target");  // the last in find order: the worst case
  for (auto _ : state) benchmark::DoNotOptimize(world.find("Target"));
}
BENCHMARK(BM_FindByName)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
