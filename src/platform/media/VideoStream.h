#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/VideoDecoder.h"

namespace engine {

// The decoder thread of one video player and the small queue of pictures it keeps ahead of the
// player. The thread opens the clip (which for a web address means the network), decodes a few
// pictures ahead and follows the player's seeks; the player takes, for each frame, the newest
// picture due at its clock and the ones before it are dropped, so a slow frame never makes the
// picture lag behind the sound.
//
// A seek starts a new generation, as with sound voices: pictures of older generations are thrown
// away unseen. With wait (the frame clock of headless runs) the main thread waits for the decoder
// wherever the answer would otherwise depend on its speed, so runs are reproducible; without it
// (a window on the wall clock) the main thread never waits.
class VideoStream {
 public:
  static constexpr std::size_t kQueued = 3;  // pictures decoded ahead

  VideoStream(const VideoDecoding& decoding, MediaLocation where);
  ~VideoStream();
  VideoStream(const VideoStream&) = delete;
  VideoStream& operator=(const VideoStream&) = delete;

  enum class Opening { Pending, Open, Failed };
  struct Status {
    Opening opening = Opening::Pending;
    bool hasPicture = false;  // a picture has been decoded since the clip opened
    bool ended = false;       // the current place's last picture has been handed out
  };
  // With wait, once the thread has opened the clip (or failed) and decoded its first picture
  // (or found none).
  Status status(bool wait);
  // Valid once open.
  const VideoInfo& info() const { return info_; }
  // Why it failed (or, open with no picture, why none decoded).
  std::string error() const;
  // What went wrong while decoding (the first problem only), once.
  std::optional<std::string> takeProblem();

  void seek(double seconds);
  // The picture to show at seconds: the newest decoded one at or before it, else the first of a
  // new place. Pictures passed over are dropped. With wait, returns once the picture after it is
  // decoded too (or the clip ended there). None until a picture has been decoded.
  std::shared_ptr<const VideoPicture> pictureAt(double seconds, bool wait);
  // Pictures that were decoded but passed over, since the start.
  std::uint64_t dropped() const { return dropped_; }

 private:
  struct Queued {
    std::uint32_t generation;
    std::shared_ptr<VideoPicture> picture;
  };
  void run(const VideoDecoding& decoding, const MediaLocation& where);
  void decode(VideoDecoder& decoder);
  std::shared_ptr<VideoPicture> freeBuffer();
  void recycle(std::shared_ptr<VideoPicture> picture);
  void dropStale();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  // Guarded by mutex_.
  Opening opening_ = Opening::Pending;
  std::string error_;
  std::optional<std::string> problem_;
  bool problemTaken_ = false;
  bool stop_ = false;
  bool hasPicture_ = false;
  std::uint32_t wantGeneration_ = 0;
  double wantTime_ = 0;
  std::int64_t endedGeneration_ = -1;
  std::deque<Queued> queue_;
  std::vector<std::shared_ptr<VideoPicture>> pool_;
  // Main thread.
  std::shared_ptr<VideoPicture> current_;
  std::uint32_t currentGeneration_ = 0;
  bool currentShown_ = false;  // handed out by pictureAt
  std::uint64_t dropped_ = 0;

  std::atomic<bool> cancelled_{false};
  VideoInfo info_;  // written by the thread before opening_ becomes Open
  std::thread thread_;
};

}  // namespace engine
