#include "platform/backend/audio/SoundContainer.h"

namespace engine::backend {

namespace {

// The demuxers of the sound formats: WAV, Ogg (Vorbis, Opus, FLAC), MP3, FLAC, MP4/M4A (AAC),
// raw AAC and Matroska/WebM. Playlists and the other demuxers that open further files are not
// among them.
constexpr const char* kSoundDemuxers = "wav,ogg,mp3,flac,mov,mp4,m4a,aac,matroska,webm";

}  // namespace

std::unique_ptr<SoundContainer> SoundContainer::open(const MediaLocation& where, std::string& error,
                                                     std::function<bool()> cancelled) {
  std::unique_ptr<SoundContainer> c(new SoundContainer());
  c->input_ = MediaInput::open(where, std::move(cancelled), error);
  if (!c->input_) return nullptr;
  c->format_ = c->input_->openContainer(kSoundDemuxers, error);
  if (c->format_ == nullptr) return nullptr;
  AVFormatContext* format = c->format_;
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
  input_.reset();
}

double SoundContainer::length() const {
  const AVStream& s = stream();
  if (s.duration != AV_NOPTS_VALUE && s.duration > 0) return static_cast<double>(s.duration) * av_q2d(s.time_base);
  if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
    return static_cast<double>(format_->duration) / AV_TIME_BASE;
  return 0;
}

}  // namespace engine::backend
