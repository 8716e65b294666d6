#include "platform/backend/audio/FfmpegAudioDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/media/AudioFormat.h"

namespace engine::backend {

namespace {

// Enough for Opus (80 ms), MP3's bit reservoir and AAC's overlap to settle before the place.
constexpr double kPreroll = 0.2;
// A sound that ends this much before its stated length has probably lost its end.
constexpr double kShortBy = 0.5;

}  // namespace

std::unique_ptr<FfmpegAudioDecoder> FfmpegAudioDecoder::open(const MediaLocation& where, std::string& error,
                                                             std::function<bool()> cancelled) {
  std::unique_ptr<FfmpegAudioDecoder> d(new FfmpegAudioDecoder(where, std::move(cancelled)));
  if (!d->start(error)) return nullptr;
  return d;
}

FfmpegAudioDecoder::~FfmpegAudioDecoder() { release(); }

void FfmpegAudioDecoder::release() {
  feed_.close();
  swr_free(&resampler_);
  av_channel_layout_uninit(&resamplerLayout_);
  container_.reset();
}

bool FfmpegAudioDecoder::start(std::string& error) {
  release();
  pending_.clear();
  pendingAt_ = 0;
  frameWaiting_ = finished_ = false;
  dropUntil_.reset();
  container_ = SoundContainer::open(where_, error, cancelled_);
  if (!container_) return false;
  if (!feed_.open(container_->format(), container_->streamIndex(), container_->codec(), 1, error)) return false;
  // Lossless codecs (PCM, FLAC) decode any frame on its own.
  const AVCodecDescriptor* descriptor = avcodec_descriptor_get(feed_.codec->codec_id);
  preroll_ = descriptor != nullptr && (descriptor->props & AV_CODEC_PROP_LOSSLESS) != 0 ? 0 : kPreroll;
  // The first frame fixes where time 0 lies (after the codec's own start padding), and is the
  // first sound to play.
  const AVStream& stream = container_->stream();
  originPts_ = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
  if (!nextFrame()) {
    finished_ = true;
    return true;
  }
  if (feed_.frame->best_effort_timestamp != AV_NOPTS_VALUE) originPts_ = feed_.frame->best_effort_timestamp;
  frameWaiting_ = true;  // resampled by the first read, after any seek that follows
  return true;
}

double FfmpegAudioDecoder::secondsOf(std::int64_t pts) const { return static_cast<double>(pts - originPts_) * tick(); }

std::optional<std::string> FfmpegAudioDecoder::takeProblem() { return std::exchange(problem_, std::nullopt); }

void FfmpegAudioDecoder::noteProblem(std::string problem) {
  if (!problem_) problem_ = std::move(problem);
}

void FfmpegAudioDecoder::noteDamage(int code) {
  if (damageReported_) return;
  damageReported_ = true;
  noteProblem("Damaged sound data in " + where_.name() + " near " + secondsText(decodedUntil_) + " s (" +
              avError(code) + "): skipped");
}

void FfmpegAudioDecoder::checkLength() {
  const double length = container_->length();
  if (shortReported_ || length <= 0 || decodedUntil_ >= length - kShortBy) return;
  shortReported_ = true;
  noteProblem("The sound " + where_.name() + " ends at " + secondsText(decodedUntil_) + " s of its " +
              secondsText(length) + " s: the file may be cut short");
}

bool FfmpegAudioDecoder::nextFrame() {
  if (!feed_.next([this](int code) { noteDamage(code); })) return false;
  if (feed_.frame->best_effort_timestamp != AV_NOPTS_VALUE && feed_.frame->sample_rate > 0)
    decodedUntil_ = secondsOf(feed_.frame->best_effort_timestamp) + static_cast<double>(feed_.frame->nb_samples) / feed_.frame->sample_rate;
  return true;
}

bool FfmpegAudioDecoder::configureResampler(const AVFrame& frame) {
  AVChannelLayout in{};
  if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&frame.ch_layout) == 0)
    av_channel_layout_default(&in, frame.ch_layout.nb_channels);
  else if (av_channel_layout_copy(&in, &frame.ch_layout) < 0)
    return false;
  if (resampler_ != nullptr && resamplerRate_ == frame.sample_rate && resamplerFormat_ == frame.format &&
      av_channel_layout_compare(&resamplerLayout_, &in) == 0) {
    av_channel_layout_uninit(&in);
    return true;
  }
  swr_free(&resampler_);
  av_channel_layout_uninit(&resamplerLayout_);
  resamplerLayout_ = in;
  resamplerRate_ = frame.sample_rate;
  resamplerFormat_ = frame.format;
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  if (in.nb_channels < 1 || frame.sample_rate <= 0 ||
      swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_FLT, kOutputRate, &in,
                          static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr) < 0)
    return false;
  // A mono voice is the same on both sides at its own level (the library's own mix would lower it
  // by 3 dB).
  if (in.nb_channels == 1) {
    const double bothSides[2] = {1.0, 1.0};
    swr_set_matrix(resampler_, bothSides, 1);
  }
  if (swr_init(resampler_) < 0) {
    swr_free(&resampler_);
    return false;
  }
  return true;
}

void FfmpegAudioDecoder::appendConverted(const std::uint8_t** input, int count) {
  const int room = swr_get_out_samples(resampler_, count);
  if (room <= 0) return;
  const std::size_t had = pending_.size();
  pending_.resize(had + static_cast<std::size_t>(room) * kOutputChannels);
  auto* out = reinterpret_cast<std::uint8_t*>(pending_.data() + had);
  const int got = swr_convert(resampler_, &out, room, input, count);
  pending_.resize(had + static_cast<std::size_t>(std::max(got, 0)) * kOutputChannels);
}

void FfmpegAudioDecoder::resample(const AVFrame& frame) {
  int skip = 0;
  if (dropUntil_) {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) {
      dropUntil_.reset();  // no timestamps: the seek is as good as the container's
    } else {
      const double before = std::round((*dropUntil_ - secondsOf(frame.best_effort_timestamp)) * frame.sample_rate);
      if (before >= frame.nb_samples) return;  // all of it lies before the place
      if (before > 0) skip = static_cast<int>(before);
      dropUntil_.reset();
    }
  }
  if (frame.nb_samples <= skip || !configureResampler(frame)) return;
  const auto format = static_cast<AVSampleFormat>(frame.format);
  const int bytes = av_get_bytes_per_sample(format);
  const int channels = frame.ch_layout.nb_channels;
  std::vector<const std::uint8_t*> input;
  if (av_sample_fmt_is_planar(format)) {
    for (int c = 0; c < channels; ++c) input.push_back(frame.extended_data[c] + static_cast<std::ptrdiff_t>(skip) * bytes);
  } else {
    input.push_back(frame.extended_data[0] + static_cast<std::ptrdiff_t>(skip) * bytes * channels);
  }
  appendConverted(input.data(), frame.nb_samples - skip);
}

void FfmpegAudioDecoder::drainResampler() {
  if (resampler_ == nullptr) return;
  for (;;) {
    const std::size_t had = pending_.size();
    appendConverted(nullptr, 0);
    if (pending_.size() == had) return;
  }
}

std::size_t FfmpegAudioDecoder::read(float* out, std::size_t frames) {
  std::size_t done = 0;
  while (done < frames) {
    const std::size_t available = pending_.size() / kOutputChannels - pendingAt_;
    if (available > 0) {
      const std::size_t n = std::min(available, frames - done);
      std::memcpy(out + done * kOutputChannels, pending_.data() + pendingAt_ * kOutputChannels, n * kOutputChannels * sizeof(float));
      pendingAt_ += n;
      done += n;
      continue;
    }
    pending_.clear();
    pendingAt_ = 0;
    if (finished_ || !container_) break;
    if (std::exchange(frameWaiting_, false) || nextFrame()) {
      resample(*feed_.frame);
      av_frame_unref(feed_.frame);
    } else {
      drainResampler();
      checkLength();
      finished_ = true;
    }
  }
  return done;
}

void FfmpegAudioDecoder::seek(std::int64_t frame) {
  if (!container_) return;
  const double place = engine::secondsOf(frame);
  feed_.restart();
  swr_free(&resampler_);  // its history belongs to the old place
  frameWaiting_ = finished_ = false;
  pending_.clear();
  pendingAt_ = 0;
  const auto wanted = originPts_ + static_cast<std::int64_t>(std::floor(std::max(0.0, place - preroll_) / tick()));
  Landing landing = wanted > originPts_ ? landBefore(wanted) : Landing::AtStart;
  if (landing == Landing::AtStart) {
    std::string error;
    if (!start(error)) landing = Landing::Failed;
  }
  if (landing == Landing::Failed) {
    finished_ = true;  // a file that cannot seek there: nothing more to hear from that place
    return;
  }
  dropUntil_ = place;
}

// Some demuxers land after the timestamp asked for (MP3 without a table of contents goes by its
// index or its bit rate), or find no place at all near the end. The first packet tells: when it
// is late, ask again further back; at worst the file starts afresh.
FfmpegAudioDecoder::Landing FfmpegAudioDecoder::landBefore(std::int64_t wanted) {
  AVFormatContext& format = container_->format();
  const int stream = container_->streamIndex();
  const auto second = static_cast<std::int64_t>(std::max(1.0, 1 / tick()));
  std::int64_t target = wanted;
  for (int attempt = 0; attempt < 4 && target > originPts_; ++attempt) {
    int r = av_seek_frame(&format, stream, target, AVSEEK_FLAG_BACKWARD);
    if (r < 0) r = avformat_seek_file(&format, stream, std::numeric_limits<std::int64_t>::min(), target, target, 0);
    if (r < 0) {  // some demuxers cannot find a place near the end: from further back, then
      target -= second;
      continue;
    }
    do {
      av_packet_unref(feed_.packet);
      r = av_read_frame(&format, feed_.packet);
    } while (r >= 0 && feed_.packet->stream_index != stream);
    if (r < 0) return Landing::Failed;  // nothing after it: the end
    if (feed_.packet->pts != AV_NOPTS_VALUE && feed_.packet->pts <= feed_.firstPacketPts) return Landing::AtStart;
    if (feed_.packet->pts == AV_NOPTS_VALUE || feed_.packet->pts <= wanted) {
      feed_.packetWaiting = true;  // the first packet to decode
      return Landing::Before;
    }
    target -= std::max<std::int64_t>(2 * (feed_.packet->pts - wanted), second);
  }
  return Landing::AtStart;
}

}  // namespace engine::backend
