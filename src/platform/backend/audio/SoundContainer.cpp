#include "platform/backend/audio/SoundContainer.h"

#include <cerrno>
#include <cstring>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace engine::backend {

namespace {

// The demuxers of the sound formats: WAV, Ogg (Vorbis, Opus, FLAC), MP3, FLAC, MP4/M4A (AAC),
// raw AAC and Matroska/WebM. Playlists and the other demuxers that open further files are not
// among them.
constexpr const char* kSoundDemuxers = "wav,ogg,mp3,flac,mov,mp4,m4a,aac,matroska,webm";
constexpr int kReadBuffer = 64 * 1024;

int refuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

}  // namespace

std::string avError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

int SoundContainer::readBytes(void* opaque, std::uint8_t* buffer, int size) {
  auto* self = static_cast<SoundContainer*>(opaque);
  const std::size_t n = std::fread(buffer, 1, static_cast<std::size_t>(size), self->handle_);
  if (n > 0) return static_cast<int>(n);
  return std::ferror(self->handle_) ? AVERROR(EIO) : AVERROR_EOF;
}

std::int64_t SoundContainer::seekBytes(void* opaque, std::int64_t offset, int whence) {
  auto* self = static_cast<SoundContainer*>(opaque);
  if (whence & AVSEEK_SIZE) return self->size_;
  whence &= ~AVSEEK_FORCE;
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return AVERROR(EINVAL);
  if (fseeko(self->handle_, static_cast<off_t>(offset), whence) != 0) return AVERROR(errno);
  return static_cast<std::int64_t>(ftello(self->handle_));
}

std::unique_ptr<SoundContainer> SoundContainer::open(const std::filesystem::path& file, std::string& error) {
  std::unique_ptr<SoundContainer> c(new SoundContainer());
  c->file_ = file;
  c->handle_ = std::fopen(file.c_str(), "rb");
  if (c->handle_ == nullptr) {
    error = std::strerror(errno);
    return nullptr;
  }
  if (fseeko(c->handle_, 0, SEEK_END) == 0) c->size_ = static_cast<std::int64_t>(ftello(c->handle_));
  std::rewind(c->handle_);

  auto* buffer = static_cast<unsigned char*>(av_malloc(kReadBuffer));
  c->io_ = buffer != nullptr ? avio_alloc_context(buffer, kReadBuffer, 0, c.get(), &readBytes, nullptr, &seekBytes) : nullptr;
  if (c->io_ == nullptr) {
    av_free(buffer);
    error = "out of memory";
    return nullptr;
  }
  AVFormatContext* format = avformat_alloc_context();
  if (format == nullptr) {
    error = "out of memory";
    return nullptr;
  }
  format->pb = c->io_;
  format->flags |= AVFMT_FLAG_CUSTOM_IO;
  format->io_open = &refuseNestedOpen;
  format->format_whitelist = av_strdup(kSoundDemuxers);
  format->protocol_whitelist = av_strdup("none");
  // On failure the context is freed, and set to none.
  if (int r = avformat_open_input(&format, "", nullptr, nullptr); r < 0) {
    error = avError(r);
    return nullptr;
  }
  c->format_ = format;
  if (int r = avformat_find_stream_info(format, nullptr); r < 0) {
    error = avError(r);
    return nullptr;
  }
  const AVCodec* codec = nullptr;
  c->streamIndex_ = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  if (c->streamIndex_ < 0 || codec == nullptr) {
    error = c->streamIndex_ == AVERROR_DECODER_NOT_FOUND ? "no decoder for its sound" : "no sound in it";
    return nullptr;
  }
  c->codec_ = codec;
  for (unsigned i = 0; i < format->nb_streams; ++i)
    if (static_cast<int>(i) != c->streamIndex_) format->streams[i]->discard = AVDISCARD_ALL;
  return c;
}

SoundContainer::~SoundContainer() {
  avformat_close_input(&format_);  // leaves our own reader alone
  if (io_ != nullptr) av_freep(&io_->buffer);
  avio_context_free(&io_);
  if (handle_ != nullptr) std::fclose(handle_);
}

double SoundContainer::length() const {
  const AVStream& s = stream();
  if (s.duration != AV_NOPTS_VALUE && s.duration > 0) return static_cast<double>(s.duration) * av_q2d(s.time_base);
  if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
    return static_cast<double>(format_->duration) / AV_TIME_BASE;
  return 0;
}

}  // namespace engine::backend
