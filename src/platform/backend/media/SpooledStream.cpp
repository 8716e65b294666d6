/*
 * Serves reads and seeks over a forward-only network stream by way of a temporary file. fetch()
 * alone takes network bytes and appends them to the spool; read() and seek() call it only once the
 * spool runs out, so position_ never passes spooled_.
 */
#include "platform/backend/media/SpooledStream.h"

#include <algorithm>
#include <array>
#include <cerrno>

extern "C" {
#include <libavutil/error.h>
}

namespace engine::backend {

std::unique_ptr<SpooledStream> SpooledStream::open(AVIOContext* network) {
  std::FILE* spool = std::tmpfile();  // gone with its last handle, whatever ends the run
  if (spool == nullptr) {
    // The stream is closed on failure too, so the caller gives it up either way.
    avio_closep(&network);
    return nullptr;
  }
  return std::unique_ptr<SpooledStream>(new SpooledStream(network, spool));
}

SpooledStream::~SpooledStream() {
  avio_closep(&network_);
  std::fclose(spool_);
}

int SpooledStream::fetch(std::uint8_t* buffer, int size) {
  const int n = avio_read_partial(network_, buffer, size);
  // An end without data becomes a negative code, which also ends the loop in seek().
  if (n <= 0) return n == 0 ? AVERROR_EOF : n;
  // Reads from the spool move its one file position, so each append goes back to the end first.
  if (fseeko(spool_, static_cast<off_t>(spooled_), SEEK_SET) != 0 ||
      std::fwrite(buffer, 1, static_cast<std::size_t>(n), spool_) != static_cast<std::size_t>(n))
    return AVERROR(EIO);
  spooled_ += n;
  return n;
}

int SpooledStream::read(std::uint8_t* buffer, int size) {
  if (position_ < spooled_) {
    // Stops at the spool's end: with 100 bytes spooled and the reader at 90, a request for 64
    // gives 10, and the next read goes to the network.
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(size, spooled_ - position_));
    if (fseeko(spool_, static_cast<off_t>(position_), SEEK_SET) != 0) return AVERROR(EIO);
    const std::size_t n = std::fread(buffer, 1, wanted, spool_);
    if (n == 0) return AVERROR(EIO);
    position_ += static_cast<std::int64_t>(n);
    return static_cast<int>(n);
  }
  const int n = fetch(buffer, size);
  if (n > 0) position_ += n;
  return n;
}

std::int64_t SpooledStream::seek(std::int64_t offset, int whence) {
  if (whence & AVSEEK_SIZE) return avio_size(network_);  // as the server told it, or an error
  whence &= ~AVSEEK_FORCE;
  std::int64_t target = offset;
  if (whence == SEEK_CUR) {
    target = position_ + offset;
  } else if (whence == SEEK_END) {
    const std::int64_t size = avio_size(network_);
    if (size < 0) return size;
    target = size + offset;
  } else if (whence != SEEK_SET) {
    return AVERROR(EINVAL);
  }
  if (target < 0) return AVERROR(EINVAL);
  std::array<std::uint8_t, 64 * 1024> skipped{};
  // A target already spooled skips this loop. If a fetch fails, position_ stays where it was.
  while (spooled_ < target) {
    const int n = fetch(skipped.data(), static_cast<int>(std::min<std::int64_t>(skipped.size(), target - spooled_)));
    if (n < 0) return n;
  }
  position_ = target;
  return target;
}

}  // namespace engine::backend
