#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/media/MediaInput.h"
#include "platform/media/MediaLocation.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace engine::backend {

// A sound opened with libavformat through our own reader (see MediaInput): the demuxer sees the
// bytes of this one file or address and nothing else. No playlists or references to other files
// or addresses (a file that names any is refused), and only the containers sounds come in,
// clips' sound tracks among them.
class SoundContainer {
 public:
  // None, with the reason, when it is not a sound we can read.
  static std::unique_ptr<SoundContainer> open(const MediaLocation& where, std::string& error,
                                              std::function<bool()> cancelled = {});
  ~SoundContainer();
  SoundContainer(const SoundContainer&) = delete;
  SoundContainer& operator=(const SoundContainer&) = delete;

  AVFormatContext& format() const { return *format_; }
  AVStream& stream() const { return *format_->streams[streamIndex_]; }
  int streamIndex() const { return streamIndex_; }
  const AVCodec& codec() const { return *codec_; }
  // Seconds, as the container gives them; 0 when it does not say.
  double length() const;

 private:
  SoundContainer() = default;

  std::unique_ptr<MediaInput> input_;
  AVFormatContext* format_ = nullptr;
  int streamIndex_ = -1;
  const AVCodec* codec_ = nullptr;
};

}  // namespace engine::backend
