#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

namespace engine::backend {

// A sound file opened with libavformat through our own reader: the demuxer sees the bytes of this
// one file and nothing else. No protocols, no playlists or references to other files or
// addresses (a file that names any is refused), and only the containers sounds come in.
class SoundContainer {
 public:
  // None, with the reason, when the file is not a sound we can read.
  static std::unique_ptr<SoundContainer> open(const std::filesystem::path& file, std::string& error);
  ~SoundContainer();
  SoundContainer(const SoundContainer&) = delete;
  SoundContainer& operator=(const SoundContainer&) = delete;

  AVFormatContext& format() const { return *format_; }
  AVStream& stream() const { return *format_->streams[streamIndex_]; }
  int streamIndex() const { return streamIndex_; }
  const AVCodec& codec() const { return *codec_; }
  // Seconds, as the container gives them; 0 when it does not say.
  double length() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  SoundContainer() = default;
  static int readBytes(void* opaque, std::uint8_t* buffer, int size);
  static std::int64_t seekBytes(void* opaque, std::int64_t offset, int whence);

  std::filesystem::path file_;
  std::FILE* handle_ = nullptr;
  std::int64_t size_ = 0;
  AVIOContext* io_ = nullptr;
  AVFormatContext* format_ = nullptr;
  int streamIndex_ = -1;
  const AVCodec* codec_ = nullptr;
};

// FFmpeg's text for an error code.
std::string avError(int code);

}  // namespace engine::backend
