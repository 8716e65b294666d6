#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/media/Voice.h"

namespace engine {

// Our mixer: sums the playing voices in float, each times its volume, and clips the sum. It runs
// on whichever thread pulls sound (the device's, or the main thread on the frame clock) and takes
// no lock. Voices come and go through a fixed table of atomic slots; a removed voice stays alive
// until every mix that could still be reading it has finished (see quietSince).
class Mixer {
 public:
  static constexpr std::size_t kMaxVoices = 16;

  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Main thread. False when every slot is taken.
  bool add(Voice& voice);
  // Main thread. Returns the mark to pass to quietSince before the voice may go.
  std::uint64_t remove(const Voice& voice);
  // Every mix that had started when the mark was taken has finished.
  bool quietSince(std::uint64_t mark) const { return finished_.load(std::memory_order_acquire) >= mark; }

  // Mixing thread: frames of interleaved output, overwritten.
  void mix(float* out, std::size_t frames, bool waitForDecoders);
  std::uint64_t framesMixed() const { return framesMixed_.load(std::memory_order_relaxed); }

 private:
  std::array<std::atomic<Voice*>, kMaxVoices> slots_{};
  std::atomic<std::uint64_t> started_{0};
  std::atomic<std::uint64_t> finished_{0};
  std::atomic<std::uint64_t> framesMixed_{0};
};

}  // namespace engine
