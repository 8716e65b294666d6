#pragma once
#include "platform/media/AudioDecoder.h"

namespace engine::backend {

// Sound decoding through FFmpeg: WAV, Ogg Vorbis, Opus, MP3, FLAC and AAC in MP4/M4A, any number
// of channels and any rate, to the output format.
class FfmpegDecoding final : public AudioDecoding {
 public:
  SoundInfo probe(const std::filesystem::path& file) const override;
  std::unique_ptr<AudioDecoder> open(const std::filesystem::path& file, std::string& error) const override;
  std::unique_ptr<AudioDecoder> openAddress(const std::string& address, std::function<bool()> cancelled,
                                            std::string& error) const override;
};

// The process's one instance. FFmpeg's own messages are silenced the first time: what matters
// reaches the diagnostic log through the engine, on the main thread.
const AudioDecoding& ffmpegDecoding();

}  // namespace engine::backend
