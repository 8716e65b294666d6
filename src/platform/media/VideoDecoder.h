#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/StreamFrame.h"
#include "platform/media/MediaLocation.h"

namespace engine {

// What a clip's container and first picture say about it.
struct VideoInfo {
  int width = 0, height = 0;   // the decoded picture, in pixels
  float pixelAspect = 1;       // a pixel's width over its height
  int rotation = 0;            // clockwise degrees (0, 90, 180, 270) the picture turns to stand upright
  double frameRate = 0;        // frames a second
  std::int64_t frameCount = 0;
  double length = 0;           // seconds; 0 when the container does not say
  bool hasSound = false;       // a sound track the sound decoding can play
};

// One decoded picture: RGBA, rows top first, as the picture is stored (before any rotation), the
// frame of the player's stream texture.
struct VideoPicture : StreamFrame {
  double time = 0;      // seconds from the clip's start
  double duration = 0;  // until the next picture
};

// A clip being decoded. Used by one thread at a time.
class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;
  virtual const VideoInfo& info() const = 0;
  // The next picture, into picture (whose buffer is reused); false at the end of the clip or
  // where nothing more can be decoded.
  virtual bool next(VideoPicture& picture) = 0;
  // The next picture is the one shown at seconds: decoding starts again at the key frame at or
  // before it and goes forward, and what lies before the place is not handed out.
  virtual void seek(double seconds) = 0;
  // What went wrong since the last call (damaged data skipped), for the log; none when all is well.
  virtual std::optional<std::string> takeProblem() = 0;
};

// Asked by a decoder that waits for the network: true once its player no longer wants it.
using Cancelled = std::function<bool()>;

// The decoding library behind the engine's clips: the backend installs one at start-up.
class VideoDecoding {
 public:
  virtual ~VideoDecoding() = default;
  // None, with the reason, when the clip cannot be read. May take long for a web address: call
  // it off the main thread. The decoder gives up waiting (opening or reading) once cancelled
  // says so.
  virtual std::unique_ptr<VideoDecoder> open(const MediaLocation& where, Cancelled cancelled,
                                             std::string& error) const = 0;

  // Process-wide, like the component registry: decoding has no state of its own.
  static void install(const VideoDecoding* decoding);
  static const VideoDecoding* installed();
};

}  // namespace engine
