#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>

extern "C" {
#include <libavformat/avio.h>
}

namespace engine::backend {

// The bytes of a network stream that can only be read from its start, made readable anywhere:
// what came is kept in a temporary file, a jump back reads it from there, and a jump forward
// reads on from the network to where it lands. FFmpeg's own cache gives up on such jumps once
// the server has told the size, so this one is ours.
class SpooledStream {
 public:
  // Takes the network stream; none when no temporary file can be made.
  static std::unique_ptr<SpooledStream> open(AVIOContext* network);
  ~SpooledStream();
  SpooledStream(const SpooledStream&) = delete;
  SpooledStream& operator=(const SpooledStream&) = delete;

  // As FFmpeg's read and seek callbacks take them.
  int read(std::uint8_t* buffer, int size);
  std::int64_t seek(std::int64_t offset, int whence);

 private:
  SpooledStream(AVIOContext* network, std::FILE* spool) : network_(network), spool_(spool) {}
  // Reads on from the network into the spool; what avio_read_partial answers.
  int fetch(std::uint8_t* buffer, int size);

  AVIOContext* network_;
  std::FILE* spool_;
  std::int64_t spooled_ = 0;   // bytes read from the network so far, all in the spool
  std::int64_t position_ = 0;  // where the reader stands
};

}  // namespace engine::backend
