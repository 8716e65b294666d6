// CPU time of our mixer for one second of sound with four voices playing, pulled the way the
// device pulls it (1024 frames a call): the time of one iteration over one second is the share
// of a core the mixer takes. The voices' rings are filled beforehand, outside the
// timing: decoding has its own threads and is not the mixer's cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/media/Mixer.h"
#include "platform/media/Voice.h"

namespace {

void fill(engine::Voice& v, std::int64_t& next) {
  while (engine::VoiceBlock* b = v.freeBlock()) {
    b->generation = 0;
    b->startFrame = next;
    b->frames = engine::VoiceBlock::kFrames;
    b->end = false;
    for (std::size_t i = 0; i < b->samples.size(); ++i) b->samples[i] = static_cast<float>(i % 200) / 400.0f - 0.25f;
    next += static_cast<std::int64_t>(b->frames);
    v.publish();
  }
}

void MixOneSecondOfFourVoices(benchmark::State& state) {
  constexpr std::size_t kVoices = 4, kCall = 1024;
  engine::Mixer mixer;
  std::vector<std::unique_ptr<engine::Voice>> voices;
  std::vector<std::int64_t> next(kVoices, 0);
  for (std::size_t i = 0; i < kVoices; ++i) {
    voices.push_back(std::make_unique<engine::Voice>(0));
    voices.back()->setVolume(0.5f + 0.1f * static_cast<float>(i));
    mixer.add(*voices.back());
  }
  std::vector<float> out(kCall * 2);
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t i = 0; i < kVoices; ++i) fill(*voices[i], next[i]);
    state.ResumeTiming();
    for (std::size_t done = 0, n = 0; done < 48000; done += n) {
      n = std::min(kCall, 48000 - done);
      mixer.mix(out.data(), n, false);
    }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(MixOneSecondOfFourVoices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
