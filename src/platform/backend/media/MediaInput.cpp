/*
 * Gives libavformat one byte source for a media file or a web address. open picks the source:
 * stdio callbacks for a file, the network context itself for a server that can seek, or a spooled
 * copy of the download for one that cannot. openContainer then reads the container through that
 * source alone. The cancel callback is asked during network waits and container reads, and it
 * lives in this object, so the object must outlive the containers it opens.
 */
#include "platform/backend/media/MediaInput.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace engine::backend {

namespace {

constexpr int kReadBuffer = 64 * 1024;
// The protocols a web address may use, its redirects included: http, and https over TLS.
constexpr const char* kWebProtocols = "http,https,tcp,tls";
// Fifteen seconds, as text because libav options are passed as strings.
constexpr const char* kNetworkTimeoutMicroseconds = "15000000";

// Some formats name further files or addresses to load; with this hook such an open fails, and
// only the given source is read.
int refuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

}  // namespace

// av_strerror writes a generic text even for a code it does not know, so the result is usable
// either way.
std::string avError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

std::string secondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  return text;
}

bool isWebMediaAddress(const std::string& address) {
  if (address.empty() || address.size() > 8192) return false;
  // Read as unsigned, so bytes from 0x80 up, as in UTF-8, pass; as signed chars they would be
  // negative and be refused as control characters.
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7f) return false;
  std::string scheme = address.substr(0, address.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::size_t colon = address.find(':');
  return (scheme == "http" || scheme == "https") && address.compare(colon, 3, "://") == 0 && address.size() > colon + 3;
}

int MediaInput::readFile(void* opaque, std::uint8_t* buffer, int size) {
  auto* self = static_cast<MediaInput*>(opaque);
  const std::size_t n = std::fread(buffer, 1, static_cast<std::size_t>(size), self->file_);
  // A short read is handed on as it is; the end or an error is reported on the next call that gets
  // no bytes. libavformat expects AVERROR_EOF there, not 0.
  if (n > 0) return static_cast<int>(n);
  return std::ferror(self->file_) ? AVERROR(EIO) : AVERROR_EOF;
}

std::int64_t MediaInput::seekFile(void* opaque, std::int64_t offset, int whence) {
  auto* self = static_cast<MediaInput*>(opaque);
  // A size query must be answered without moving the file position.
  if (whence & AVSEEK_SIZE) return self->size_;
  // The force flag is only a hint and would make the comparison with the plain whence values fail.
  whence &= ~AVSEEK_FORCE;
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return AVERROR(EINVAL);
  if (fseeko(self->file_, static_cast<off_t>(offset), whence) != 0) return AVERROR(errno);
  return static_cast<std::int64_t>(ftello(self->file_));
}

int MediaInput::readSpool(void* opaque, std::uint8_t* buffer, int size) {
  return static_cast<MediaInput*>(opaque)->spool_->read(buffer, size);
}

std::int64_t MediaInput::seekSpool(void* opaque, std::int64_t offset, int whence) {
  return static_cast<MediaInput*>(opaque)->spool_->seek(offset, whence);
}

// Makes io_ from a pair of callbacks that get this object as their opaque pointer. The buffer
// belongs to the context once that exists; before then it is freed here.
bool MediaInput::allocateContext(int (*read)(void*, std::uint8_t*, int), std::int64_t (*seek)(void*, std::int64_t, int),
                                 std::string& error) {
  auto* buffer = static_cast<unsigned char*>(av_malloc(kReadBuffer));
  io_ = buffer != nullptr ? avio_alloc_context(buffer, kReadBuffer, 0, this, read, nullptr, seek) : nullptr;
  if (io_ == nullptr) {
    av_free(buffer);
    error = "out of memory";
    return false;
  }
  // Set only on success, since the destructor chooses by it how io_ is released.
  ownContext_ = true;
  return true;
}

// Returning 1 makes libav give up a blocking operation, which then fails with AVERROR_EXIT.
int MediaInput::interrupted(void* opaque) {
  const auto* self = static_cast<const MediaInput*>(opaque);
  return self->cancelled_ && self->cancelled_() ? 1 : 0;
}

// Each failure returns null with the reason in error, and the half-built input releases what it
// already holds.
std::unique_ptr<MediaInput> MediaInput::open(const MediaLocation& where, std::function<bool()> cancelled,
                                             std::string& error) {
  std::unique_ptr<MediaInput> in(new MediaInput());
  in->cancelled_ = std::move(cancelled);
  if (where.isWeb()) {
    if (!isWebMediaAddress(where.address)) {
      error = "only http and https addresses are read";
      return nullptr;
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", kWebProtocols, 0);
    av_dict_set(&options, "rw_timeout", kNetworkTimeoutMicroseconds, 0);
    // The connection keeps this pointer; it stays valid when the unique_ptr is moved, because the
    // object itself does not move.
    const AVIOInterruptCB interrupt{&interrupted, in.get()};
    const int r = avio_open2(&in->io_, where.address.c_str(), AVIO_FLAG_READ, &interrupt, &options);
    // avio_open2 leaves the options it did not use in the dictionary, so it is freed on success
    // and failure alike.
    av_dict_free(&options);
    if (r < 0) {
      error = avError(r);
      return nullptr;
    }
    // Such a server sends the file from its start only, but an MP4 whose index stands at its end
    // is read by jumping forward to the index and back to the pictures.
    if ((in->io_->seekable & AVIO_SEEKABLE_NORMAL) == 0) {
      // io_ is emptied as the connection is handed over: the destructor must not close it too, and
      // the spool's own context takes its place.
      in->spool_ = SpooledStream::open(std::exchange(in->io_, nullptr));
      if (in->spool_ == nullptr) {
        error = "no temporary file to keep the download in";
        return nullptr;
      }
      if (!in->allocateContext(&readSpool, &seekSpool, error)) return nullptr;
    }
    return in;
  }
  in->file_ = std::fopen(where.file.c_str(), "rb");
  if (in->file_ == nullptr) {
    error = std::strerror(errno);
    return nullptr;
  }
  // Measured once, so growth of the file after this is not reported to libav.
  if (fseeko(in->file_, 0, SEEK_END) == 0) in->size_ = static_cast<std::int64_t>(ftello(in->file_));
  std::rewind(in->file_);
  if (!in->allocateContext(&readFile, &seekFile, error)) return nullptr;
  return in;
}

MediaInput::~MediaInput() {
  if (ownContext_) {
    // Freed through the context, because libav may have replaced the buffer allocated at the
    // start.
    if (io_ != nullptr) av_freep(&io_->buffer);
    avio_context_free(&io_);
  } else {
    // This context was opened by avio_open2, so closing it also ends the connection; a null io_ is
    // fine.
    avio_closep(&io_);
  }
  if (file_ != nullptr) std::fclose(file_);
}

// The caller owns the returned container and must close it before this input goes, as it reads
// through io_ and calls back into this object.
AVFormatContext* MediaInput::openContainer(const char* demuxers, std::string& error) {
  AVFormatContext* format = avformat_alloc_context();
  if (format == nullptr) {
    error = "out of memory";
    return nullptr;
  }
  format->pb = io_;
  // Tells libavformat that io_ is not its own, so closing the container leaves it open for the
  // destructor.
  format->flags |= AVFMT_FLAG_CUSTOM_IO;
  format->io_open = &refuseNestedOpen;
  // The container frees both lists with av_free, hence the av_strdup copies.
  format->format_whitelist = av_strdup(demuxers);
  format->protocol_whitelist = av_strdup("none");
  format->interrupt_callback = {&interrupted, this};
  // On failure the context is freed, and set to none.
  if (int r = avformat_open_input(&format, "", nullptr, nullptr); r < 0) {
    error = avError(r);
    return nullptr;
  }
  return format;
}

}  // namespace engine::backend
