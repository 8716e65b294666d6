/*
 * Decodes one voice's sound on its own thread. Each pass takes up the latest wanted mark, then
 * fills and publishes a free block. With none free, or after the end, it sleeps until woken.
 */
#include "platform/media/Streamer.h"

#include <exception>

namespace engine {

// The thread shares ownership of the voice but only refers to decoding, which must outlive it.
Streamer::Streamer(std::shared_ptr<Voice> voice, const AudioDecoding& decoding, MediaLocation where)
    : voice_(std::move(voice)), thread_([v = voice_, &decoding, w = std::move(where)] { run(*v, decoding, w); }) {}

Streamer::~Streamer() {
  // The loop runs until the voice is stopped, so joining first would hang.
  voice_->stop();
  thread_.join();
}

void Streamer::run(Voice& voice, const AudioDecoding& decoding, const MediaLocation& where) {
  const std::string name = where.name();
  std::unique_ptr<AudioDecoder> decoder;
  try {
    std::string error;
    decoder = where.isWeb() ? decoding.openAddress(where.address, [&voice] { return voice.stopping(); }, error)
                            : decoding.open(where.file, error);
    if (!decoder) voice.postProblem("Cannot play the sound " + name + ": " + error);
  } catch (const std::exception& e) {
    voice.postProblem("Cannot play the sound " + name + ": " + e.what());
  }
  // A voice without a decoder still answers every generation with its end, so nobody waits.
  std::uint32_t generation = 0;
  bool first = true;
  bool ended = false;
  std::int64_t next = 0;
  while (!voice.stopping()) {
    // Read before the mark and the free block, so a wake that comes between those checks and the
    // wait is not missed.
    const std::uint32_t seen = voice.wakeCount();
    const VoiceMark want = voice.wanted();
    if (first || want.generation != generation) {
      generation = want.generation;
      next = want.frame;
      ended = false;
      // A fresh decoder already stands at frame 0, so a first start there needs no seek.
      if (decoder && (!first || next != 0)) decoder->seek(next);
      first = false;
    }
    VoiceBlock* block = ended ? nullptr : voice.freeBlock();
    if (block == nullptr) {
      voice.waitForWake(seen);
      continue;
    }
    std::size_t n = 0;
    if (decoder) {
      try {
        n = decoder->read(block->samples.data(), VoiceBlock::kFrames);
      } catch (const std::exception& e) {
        voice.postProblem("Cannot decode the sound " + name + ": " + e.what());
        decoder.reset();
      }
      if (decoder)
        if (auto problem = decoder->takeProblem()) voice.postProblem(*problem);
    }
    block->generation = generation;
    block->startFrame = next;
    block->frames = n;
    // An empty block marks the end; none follows until the generation changes.
    block->end = n == 0;
    ended = n == 0;
    next += static_cast<std::int64_t>(n);
    voice.publish();
  }
}

}  // namespace engine
