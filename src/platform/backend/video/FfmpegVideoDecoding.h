#pragma once
#include "platform/media/VideoDecoder.h"

namespace engine::backend {

// Clip decoding through FFmpeg (see FfmpegVideoDecoder).
class FfmpegVideoDecoding final : public VideoDecoding {
 public:
  std::unique_ptr<VideoDecoder> open(const MediaLocation& where, Cancelled cancelled, std::string& error) const override;
};

// The process's one instance. FFmpeg's own messages are silenced the first time: what matters
// reaches the diagnostic log through the engine, on the main thread.
const VideoDecoding& ffmpegVideoDecoding();

}  // namespace engine::backend
