/*
 * Carries decoded sound from the decoder thread through a ring of blocks into the mixer's output.
 * The decoder fills the block it gets from freeBlock and hands it over with publish; mixInto
 * consumes the blocks in order and gives them back through release, which wakes the decoder. The
 * wanted and the heard place each travel as one 64-bit word, so a reader cannot pair the
 * generation of one seek with the frame of another.
 */
#include "platform/media/Voice.h"

#include <algorithm>

namespace engine {

namespace {

// 24 bits of generation above 40 bits of frame: 265 days of sound at 48 kHz.
constexpr std::uint64_t kFrameBits = 40;
constexpr std::uint64_t kFrameMask = (std::uint64_t{1} << kFrameBits) - 1;
constexpr std::uint32_t kGenerationMask = (1u << 24) - 1;

// Clamps the frame to its 40 bits, so a negative frame becomes 0 and a huge one cannot spill into
// the generation. Generation 2 at frame 5 packs to 2 * 2^40 + 5.
std::uint64_t pack(VoiceMark m) {
  const std::uint64_t frame = static_cast<std::uint64_t>(std::clamp<std::int64_t>(m.frame, 0, static_cast<std::int64_t>(kFrameMask)));
  return (static_cast<std::uint64_t>(m.generation & kGenerationMask) << kFrameBits) | frame;
}

VoiceMark unpack(std::uint64_t v) {
  return {static_cast<std::uint32_t>(v >> kFrameBits), static_cast<std::int64_t>(v & kFrameMask)};
}

}  // namespace

Voice::Voice(std::int64_t startFrame) : seekRequest_(pack({0, startFrame})), heard_(pack({0, startFrame})) {}

// The load and the store are separate steps, so only one thread may seek. The new mark is stored
// before the wake, so a decoder that wakes up finds it.
void Voice::seek(std::int64_t frame) {
  const VoiceMark now = wanted();
  seekRequest_.store(pack({(now.generation + 1) & kGenerationMask, frame}), std::memory_order_release);
  wake();
}

VoiceMark Voice::wanted() const { return unpack(seekRequest_.load(std::memory_order_acquire)); }

// After a seek to frame 48000 this gives 48000 until the mixer stores a mark of the new
// generation.
std::int64_t Voice::heardFrame() const {
  const VoiceMark want = wanted();
  const VoiceMark heard = unpack(heard_.load(std::memory_order_acquire));
  return heard.generation == want.generation ? heard.frame : want.frame;
}

bool Voice::ended() const { return endedGeneration_.load(std::memory_order_acquire) == wanted().generation; }

void Voice::waitUntilSettled() const { published_.wait(0, std::memory_order_acquire); }

void Voice::stop() {
  stop_.store(true, std::memory_order_release);
  wake();
}

std::optional<std::string> Voice::takeProblem() {
  if (problemTaken_ || !problemPosted_.load(std::memory_order_acquire)) return std::nullopt;
  problemTaken_ = true;
  return problem_;
}

// The unsigned difference stays right when the counters wrap: with w = 2 and r = 4294967295 it
// gives 3 blocks in use.
VoiceBlock* Voice::freeBlock() {
  const std::uint32_t w = write_.load(std::memory_order_relaxed);
  const std::uint32_t r = read_.load(std::memory_order_acquire);
  if (w - r >= kBlocks) return nullptr;
  return &blocks_[w % kBlocks];
}

// The release store to write_ makes the filled block visible to the mixer. published_ goes up
// after it, so a mixer woken by the notify already sees the new write_.
void Voice::publish() {
  const VoiceBlock& b = blocks_[write_.load(std::memory_order_relaxed) % kBlocks];
  if (b.frames > 0) primed_.store(true, std::memory_order_release);
  write_.store(write_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
  published_.fetch_add(1, std::memory_order_release);
  published_.notify_all();
}

void Voice::postProblem(std::string problem) {
  if (problemWritten_) return;
  problemWritten_ = true;
  problem_ = std::move(problem);
  problemPosted_.store(true, std::memory_order_release);
}

void Voice::wake() {
  wake_.fetch_add(1, std::memory_order_release);
  wake_.notify_one();
}

// Once read_ moves on, the decoder may overwrite the slot, so the block must not be read after
// this.
void Voice::release(std::uint32_t readIndex) {
  offset_ = 0;
  read_.store(readIndex + 1, std::memory_order_release);
  wake();
}

void Voice::mixInto(float* out, std::size_t frames, bool waitForDecoder) {
  if (paused()) return;
  const float volume = volume_.load(std::memory_order_relaxed);
  std::size_t done = 0;
  // Goes one block past the frames asked for when it can, so the end of the sound is known as
  // soon as its last sample is heard; on the frame clock it always can.
  for (;;) {
    // Read each time: a seek may come while this runs, and its blocks must not be taken as stale.
    const VoiceMark want = wanted();
    if (endedGeneration_.load(std::memory_order_relaxed) == want.generation) return;
    const std::uint32_t r = read_.load(std::memory_order_relaxed);
    // Read before write_ is compared: a block published between that check and the wait changes
    // the count, and the wait returns at once instead of missing it.
    const std::uint32_t seen = published_.load(std::memory_order_acquire);
    if (r == write_.load(std::memory_order_acquire)) {
      if (done == frames || !waitForDecoder) return;  // late on a device: silence now, heard later
      published_.wait(seen, std::memory_order_acquire);
      continue;
    }
    const VoiceBlock& b = blocks_[r % kBlocks];
    if (b.generation != want.generation) {  // from before a seek
      release(r);
      continue;
    }
    if (b.end) {
      // Stored before the ended mark, so a thread that sees the end also reads the final frame.
      heard_.store(pack({want.generation, b.startFrame}), std::memory_order_release);
      endedGeneration_.store(want.generation, std::memory_order_release);
      release(r);
      return;
    }
    if (done == frames) return;
    // With 512 frames asked for and 1000 of 1024 already used, this takes 24 and the loop goes on
    // with the next block.
    const std::size_t n = std::min(frames - done, b.frames - offset_);
    const float* from = b.samples.data() + offset_ * kOutputChannels;
    float* to = out + done * kOutputChannels;
    // Adds to what is there, so several voices can share one output buffer.
    for (std::size_t i = 0; i < n * kOutputChannels; ++i) to[i] += from[i] * volume;
    offset_ += n;
    done += n;
    // Keeps the generation read at the top of the loop: if a seek came meanwhile, heardFrame sees
    // the mismatch and ignores this mark.
    heard_.store(pack({want.generation, b.startFrame + static_cast<std::int64_t>(offset_)}), std::memory_order_release);
    if (offset_ == b.frames) release(r);
  }
}

}  // namespace engine
