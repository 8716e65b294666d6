#pragma once
#include <memory>
#include <thread>

#include "platform/media/AudioDecoder.h"
#include "platform/media/MediaLocation.h"
#include "platform/media/Voice.h"

namespace engine {

// The decoder thread of one voice: opens the file (or the web address), keeps the voice's ring full a little ahead of
// the mixer, follows its seeks, and reports problems through the voice (never the log: that is
// the main thread's). Stopping and joining happen when the streamer is destroyed.
class Streamer {
 public:
  Streamer(std::shared_ptr<Voice> voice, const AudioDecoding& decoding, MediaLocation where);
  ~Streamer();
  Streamer(const Streamer&) = delete;
  Streamer& operator=(const Streamer&) = delete;

 private:
  static void run(Voice& voice, const AudioDecoding& decoding, const MediaLocation& where);

  std::shared_ptr<Voice> voice_;
  std::thread thread_;
};

}  // namespace engine
