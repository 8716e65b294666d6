#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/media/SpooledStream.h"
#include "platform/media/MediaLocation.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace engine::backend {

// Web addresses the decoders read: http and https only, no control characters, of a sane length.
bool isWebMediaAddress(const std::string& address);

// The bytes of one clip or sound for libavformat, through a reader of our own: a file, or a web
// address through FFmpeg's network input restricted to http and https (redirects included, so an
// address cannot lead to a local file or another protocol). A container opened on it reads these
// bytes and nothing else: any further file it names is refused. A server that cannot send a part
// of the file is read through a spool, so that the container can still be read anywhere.
class MediaInput {
 public:
  // None, with the reason, when the bytes cannot be reached. Waiting for the network gives up
  // once cancelled says so (it may be empty), or after a quarter of a minute without data.
  static std::unique_ptr<MediaInput> open(const MediaLocation& where, std::function<bool()> cancelled,
                                          std::string& error);
  ~MediaInput();
  MediaInput(const MediaInput&) = delete;
  MediaInput& operator=(const MediaInput&) = delete;

  // A container on the bytes, read only by the demuxers named (FFmpeg's list form: "ogg,mp3");
  // none, with the reason, when it is not one of them. Close it with avformat_close_input
  // before this input goes.
  AVFormatContext* openContainer(const char* demuxers, std::string& error);

 private:
  MediaInput() = default;
  static int readFile(void* opaque, std::uint8_t* buffer, int size);
  static std::int64_t seekFile(void* opaque, std::int64_t offset, int whence);
  static int readSpool(void* opaque, std::uint8_t* buffer, int size);
  static std::int64_t seekSpool(void* opaque, std::int64_t offset, int whence);
  static int interrupted(void* opaque);
  // Our reader's context on the callbacks given.
  bool allocateContext(int (*read)(void*, std::uint8_t*, int), std::int64_t (*seek)(void*, std::int64_t, int),
                       std::string& error);

  std::FILE* file_ = nullptr;
  std::int64_t size_ = 0;
  std::unique_ptr<SpooledStream> spool_;
  AVIOContext* io_ = nullptr;
  bool ownContext_ = false;  // io_ is ours, on our callbacks, else FFmpeg's network input
  std::function<bool()> cancelled_;
};

// FFmpeg's text for an error code.
std::string avError(int code);
// A time in seconds as the decoders' problems give it: one decimal.
std::string secondsText(double seconds);

}  // namespace engine::backend
