#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/media/AudioFormat.h"

namespace engine {

// A place in a voice's sound: output frame, and the seek generation it belongs to.
struct VoiceMark {
  std::uint32_t generation = 0;
  std::int64_t frame = 0;
};

// One block of decoded sound on its way from the decoder thread to the mixer.
struct VoiceBlock {
  static constexpr std::size_t kFrames = 1024;  // about 21 ms
  std::uint32_t generation = 0;
  std::int64_t startFrame = 0;  // where its first frame lies in the sound
  std::size_t frames = 0;
  bool end = false;  // the sound ends here (frames is then 0)
  std::array<float, kFrames * kOutputChannels> samples{};
};

// One sound being played: what the main thread, the decoder thread and the mixer share. Three
// parties, no locks: a ring of blocks filled by the decoder thread and emptied by the mixer
// (single producer, single consumer), and atomics for everything else.
//
// A seek starts a new generation. The decoder thread decodes from the new place, stamping its
// blocks with the generation it serves; the mixer drops blocks of older generations. So the
// main thread never waits, and the audio thread never waits either.
class Voice {
 public:
  static constexpr std::size_t kBlocks = 64;  // about 1.4 s ahead; a power of two (the indices wrap)

  explicit Voice(std::int64_t startFrame);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  // Main thread.
  void seek(std::int64_t frame);
  // The frame being heard: what the mixer has consumed, or the place asked for by a seek that the
  // mixer has not reached yet.
  std::int64_t heardFrame() const;
  bool ended() const;   // the mixer has consumed the end of the sound at the current generation
  bool primed() const { return primed_.load(std::memory_order_acquire); }  // decoded samples arrived once
  bool settled() const { return published_.load(std::memory_order_acquire) != 0; }  // anything arrived
  void waitUntilSettled() const;
  void setPaused(bool paused) { paused_.store(paused, std::memory_order_release); }
  bool paused() const { return paused_.load(std::memory_order_acquire); }
  void setVolume(float volume) { volume_.store(volume, std::memory_order_relaxed); }
  void stop();
  // A problem the decoder thread reported (the first one only), once.
  std::optional<std::string> takeProblem();

  // Decoder thread.
  bool stopping() const { return stop_.load(std::memory_order_acquire); }
  VoiceMark wanted() const;
  std::uint32_t wakeCount() const { return wake_.load(std::memory_order_acquire); }
  // Sleeps until a seek, a stop or a freed block changes the wake count from seen.
  void waitForWake(std::uint32_t seen) const { wake_.wait(seen, std::memory_order_acquire); }
  // The block to fill next, or none while the ring is full.
  VoiceBlock* freeBlock();
  void publish();  // hands the block from freeBlock to the mixer
  void postProblem(std::string problem);

  // Mixing thread: adds up to frames of this voice, times its volume, to out. With
  // waitForDecoder the call waits for blocks that are not decoded yet (the frame clock, so its
  // output is exact); without, a late block is silence (a real device never waits).
  void mixInto(float* out, std::size_t frames, bool waitForDecoder);

 private:
  void release(std::uint32_t readIndex);
  void wake();

  std::array<VoiceBlock, kBlocks> blocks_;
  std::atomic<std::uint32_t> write_{0};      // blocks published, written by the decoder thread
  std::atomic<std::uint32_t> read_{0};       // blocks released, written by the mixer
  std::atomic<std::uint32_t> published_{0};  // the same count as write_, to wait on
  std::atomic<std::uint64_t> seekRequest_;   // packed VoiceMark, written by the main thread
  std::atomic<std::uint64_t> heard_;         // packed VoiceMark, written by the mixer
  std::atomic<std::int64_t> endedGeneration_{-1};
  std::atomic<std::uint32_t> wake_{0};
  std::atomic<bool> paused_{false};
  std::atomic<bool> stop_{false};
  std::atomic<bool> primed_{false};
  std::atomic<float> volume_{1};
  std::atomic<bool> problemPosted_{false};
  bool problemTaken_ = false;  // main thread
  bool problemWritten_ = false;  // decoder thread
  std::string problem_;  // written once by the decoder thread before problemPosted_
  std::size_t offset_ = 0;  // mixer: frames of the current block already mixed
};

}  // namespace engine
