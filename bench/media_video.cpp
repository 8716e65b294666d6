// Clips: the CPU time of one 1080p H.264 picture decoded and converted to RGBA (all of the
// decoder's threads counted), and how far the picture is from the sound after a minute of
// playback on a sound device's clock, in real time.
//
// The clips are made once with ffmpeg in the system's temporary folder and kept for later runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/audio/FfmpegDecoding.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/io/ResourceStore.h"
#include "platform/backend/video/FfmpegVideoDecoding.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/media/AudioOutput.h"
#include "platform/media/AudioSource.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/Mixer.h"
#include "platform/media/VideoPlayer.h"

namespace {

namespace fs = std::filesystem;

fs::path madeClip(const std::string& name, const std::string& arguments) {
  const auto dir = fs::temp_directory_path() / "guide-bench-video";
  const auto file = dir / name;
  if (fs::exists(file)) return file;
  fs::create_directories(dir);
  const std::string part = (dir / ("part-" + name)).string();
  const std::string command = "ffmpeg -nostdin -loglevel error -y " + arguments + " '" + part + "' && mv '" + part + "' '" +
                              file.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  return file;
}

// Ten seconds of ffmpeg's moving test picture at 1920×1080 and 30 frames a second, as a camera or
// an encoder for the web would make it (High profile, B-frames, a key frame every 2 seconds).
fs::path fullHdClip() {
  return madeClip("1080p30.mp4", "-f lavfi -i testsrc2=s=1920x1080:r=30:d=10 -c:v libx264 -preset fast -crf 23 -g 60 "
                                 "-pix_fmt yuv420p -movflags +faststart");
}

// Sixty-two seconds of 720p at 30 frames a second with a tone, for the drift.
fs::path minuteClip() {
  return madeClip("minute.mp4", "-f lavfi -i testsrc2=s=1280x720:r=30:d=62 -f lavfi -i sine=frequency=440:duration=62 "
                                "-c:v libx264 -preset veryfast -crf 28 -g 60 -pix_fmt yuv420p -c:a aac -shortest "
                                "-movflags +faststart");
}

void DecodeOneFullHdPicture(benchmark::State& state) {
  const fs::path clip = fullHdClip();
  std::string error;
  auto decoder = clip.empty() ? nullptr : engine::backend::ffmpegVideoDecoding().open(engine::MediaLocation(clip), {}, error);
  if (!decoder) {
    state.SkipWithError(("no clip: " + error).c_str());
    return;
  }
  engine::VideoPicture picture;
  for (auto _ : state) {
    if (!decoder->next(picture)) {
      state.PauseTiming();
      decoder->seek(0);
      state.ResumeTiming();
      decoder->next(picture);
    }
    benchmark::DoNotOptimize(picture.rgba.data());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(DecodeOneFullHdPicture)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// The main thread's part of a new picture: the frame drawn with the picture uploaded to its
// stream texture (a 1080p picture is 8 MB of RGBA), against the same frame with the picture
// already there. Headless, so the upload is Mesa's software GL copying the pixels.
void DrawOneFullHdPicture(benchmark::State& state) {
  const bool changes = state.range(0) != 0;
  engine::Log::instance().setEcho(false);
  engine::ResourceStore store;
  std::unique_ptr<engine::backend::HeadlessBackend> graphics;
  try {
    graphics = engine::backend::HeadlessBackend::create(store, {1920, 1080});
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  auto picture = std::make_shared<engine::StreamFrame>();
  picture->width = 1920;
  picture->height = 1080;
  picture->rgba.assign(1920u * 1080u * 4u, 200);
  const engine::StreamTextureId id = engine::newStreamTextureId();
  std::uint64_t serial = 1;
  engine::backend::Renderer& renderer = graphics->renderer();
  for (auto _ : state) {
    engine::DrawList list;
    engine::QuadCommand q;
    q.corners = engine::cornersOf({{0, 0}, {1920, 1080}});
    q.texture = engine::StreamSource{id, picture, changes ? ++serial : serial};
    list.add(std::move(q));
    renderer.render(list, {1920, 1080});
    renderer.gl().Finish();
  }
  state.SetLabel(changes ? "a new picture every frame" : "the same picture");
}
BENCHMARK(DrawOneFullHdPicture)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A sound device as SDL's: a thread of its own that pulls 1024 frames every 1024 / 48000 s of
// real time, never waiting for a decoder (a late block is heard as silence).
class RealTimeDevice : public engine::AudioOutput {
 public:
  bool open(engine::Mixer& mixer, std::string&) override {
    stop_ = false;
    thread_ = std::thread([this, &mixer] {
      std::vector<float> block(1024 * 2);
      auto next = std::chrono::steady_clock::now();
      while (!stop_) {
        std::fill(block.begin(), block.end(), 0.0f);
        mixer.mix(block.data(), 1024, false);
        next += std::chrono::microseconds(1024 * 1000000LL / 48000);
        std::this_thread::sleep_until(next);
      }
    });
    return true;
  }
  void close() override {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  ~RealTimeDevice() override { close(); }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

void PictureAgainstSoundAfterAMinute(benchmark::State& state) {
  const fs::path clip = minuteClip();
  if (clip.empty()) {
    state.SkipWithError("ffmpeg could not make the clip");
    return;
  }
  engine::Log::instance().setEcho(false);
  engine::AudioDecoding::install(&engine::backend::ffmpegDecoding());
  engine::VideoDecoding::install(&engine::backend::ffmpegVideoDecoding());
  for (auto _ : state) {
    RealTimeDevice device;
    engine::AudioSystem audio;
    audio.useOutput(&device);
    double maxDrift = 0, drift = 0;
    std::uint64_t dropped = 0;
    {
      engine::World world;
      world.setAudio(&audio);
      world.addSystem(&audio);
      const auto start = std::chrono::steady_clock::now();
      world.setLocalClock([start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); });
      engine::DisplayObject& o = world.createRoot("Clip");
      auto& sound = o.add<engine::AudioSource>();
      auto& player = o.add<engine::VideoPlayer>();
      player.playOnAwake = false;
      player.clip = std::make_shared<engine::VideoClip>(engine::VideoClip{"minute", clip});
      player.setTargetAudioSource(0, &sound);
      player.Play();
      // Frames at 60 a second of real time, each as long as the wall clock says.
      auto last = std::chrono::steady_clock::now();
      while (std::chrono::steady_clock::now() - start < std::chrono::seconds(61)) {
        std::this_thread::sleep_until(last + std::chrono::microseconds(16667));
        const auto now = std::chrono::steady_clock::now();
        world.frame(std::chrono::duration<double>(now - last).count());
        last = now;
        if (!player.picture() || !sound.isPlaying()) continue;
        // The picture on screen stands for [time, time + duration): how far the sound heard is
        // from it, nothing while the sound is inside it.
        const double heard = sound.time(), from = player.picture()->time, to = from + player.picture()->duration;
        drift = heard < from ? heard - from : heard > to ? heard - to : 0.0;
        if (player.time() >= 1) maxDrift = std::max(maxDrift, std::abs(drift));
        if (player.time() >= 60) break;
      }
      dropped = player.droppedPictures();
      audio.useOutput(nullptr);
    }
    state.counters["drift_at_60s_ms"] = drift * 1000;
    state.counters["max_drift_ms"] = maxDrift * 1000;
    state.counters["dropped_pictures"] = static_cast<double>(dropped);
  }
}
BENCHMARK(PictureAgainstSoundAfterAMinute)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
