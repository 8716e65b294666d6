#include "platform/media/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/draw/DrawContext.h"
#include "platform/io/Log.h"
#include "platform/media/PictureFit.h"

namespace engine {

namespace {
// A sound player this close to the picture's time is left where it is when play resumes.
constexpr double kInStep = 0.05;
}  // namespace

std::string VideoPlayer::sourceName() const { return clip ? clip->path : url; }

// Headless runs go by the frame clock: what is shown must not depend on the decoder's speed. A
// window never waits: a late picture is dropped instead.
bool VideoPlayer::waitsForDecoder() const { return !world().onWallClock(); }

void VideoPlayer::Prepare() {
  MediaLocation where;
  if (clip) {
    where = MediaLocation(clip->file);
  } else if (!url.empty()) {
    where = MediaLocation::web(url);
  } else {
    if (!std::exchange(nothingToPlayLogged_, true)) log(describe() + " has no clip to play");
    return;
  }
  if (where == source_ && (stream_ || failed_)) return;
  stream_.reset();
  source_ = where;
  prepared_ = failed_ = ended_ = false;
  picture_.reset();
  sound_.reset();
  info_ = {};
  const VideoDecoding* decoding = VideoDecoding::installed();
  if (decoding == nullptr) {
    fail("no video decoding is installed");
    return;
  }
  stream_ = std::make_unique<VideoStream>(*decoding, source_);
  if (time_ > 0) stream_->seek(time_);
}

void VideoPlayer::fail(const std::string& reason) {
  failed_ = true;
  playing_ = playWhenPrepared_ = false;
  stream_.reset();
  log("Cannot play the clip " + sourceName() + ": " + reason);
}

void VideoPlayer::becomePrepared() {
  prepared_ = true;
  info_ = stream_->info();
  if (info_.hasSound) {
    auto sound = std::make_shared<AudioClip>();
    sound->path = sourceName();
    sound->file = source_.file;
    sound->address = source_.address;
    sound->length = static_cast<float>(info_.length);
    sound->readable = true;
    sound_ = std::move(sound);
  }
  routeSound();
  if (std::exchange(playWhenPrepared_, false)) startPlaying();
}

void VideoPlayer::routeSound() {
  AudioSource* a = target_.get();
  if (a != nullptr && sound_ && trackEnabled_ && a->clip != sound_) a->clip = sound_;
}

AudioSource* VideoPlayer::routedSound() const {
  AudioSource* a = target_.get();
  return a != nullptr && sound_ && trackEnabled_ && a->clip == sound_ ? a : nullptr;
}

AudioSource* VideoPlayer::soundClock() const {
  AudioSource* a = routedSound();
  return a != nullptr && a->isPlaying() ? a : nullptr;
}

void VideoPlayer::Play() {
  if (failed_) return;
  if (!prepared_) {
    playWhenPrepared_ = true;
    Prepare();
    return;
  }
  startPlaying();
}

void VideoPlayer::startPlaying() {
  if (ended_) setTime(0);
  playing_ = true;
  routeSound();
  AudioSource* a = routedSound();
  if (a == nullptr || a->isPlaying()) return;
  if (std::abs(static_cast<double>(a->time()) - time_) > kInStep) a->setTime(static_cast<float>(time_));
  a->Play();
}

void VideoPlayer::Pause() {
  playWhenPrepared_ = false;
  if (AudioSource* a = soundClock()) a->Pause();
  playing_ = false;
}

void VideoPlayer::setTime(double seconds) {
  if (!std::isfinite(seconds)) return;
  double t = std::max(seconds, 0.0);
  if (length() > 0) t = std::min(t, length());
  time_ = t;
  ended_ = false;
  if (stream_) stream_->seek(t);
  AudioSource* a = target_.get();
  if (a != nullptr && sound_ && a->clip == sound_) a->setTime(static_cast<float>(t));
}

std::uint64_t VideoPlayer::frameCount() const {
  return prepared_ ? static_cast<std::uint64_t>(std::max<std::int64_t>(info_.frameCount, 0)) : 0;
}

float VideoPlayer::frameRate() const { return prepared_ ? static_cast<float>(info_.frameRate) : 0.0f; }

void VideoPlayer::setTargetAudioSource(std::uint16_t track, AudioSource* source) {
  if (track != 0) return;
  target_ = Weak<AudioSource>(source);
  routeSound();
}

void VideoPlayer::enableAudioTrack(std::uint16_t track, bool enabled) {
  if (track != 0) return;
  trackEnabled_ = enabled;
  routeSound();
}

void VideoPlayer::setUp() {
  if (playOnAwake && (clip || !url.empty())) Play();
}

void VideoPlayer::tick() {
  if (!stream_ || failed_) return;
  const VideoStream::Status s = stream_->status(!prepared_ && waitsForDecoder());
  const auto problem = stream_->takeProblem();
  // A clip of which no picture decodes fails with its first problem: one line says it.
  if (!prepared_ && (s.opening == VideoStream::Opening::Failed ||
                     (s.opening == VideoStream::Opening::Open && !s.hasPicture && s.ended))) {
    fail(stream_->error());
    return;
  }
  if (problem) log(*problem);
  if (!prepared_ && s.opening == VideoStream::Opening::Open && s.hasPicture) becomePrepared();
}

// After the routines of the frame, which may have started, paused or moved the player.
void VideoPlayer::lateTick() {
  // A window's loop sleeps while no frame is due: a video that opens or plays keeps it awake.
  if (stream_ && !failed_ && (!prepared_ || playing_)) world().requestFrame();
  if (!prepared_ || !stream_) return;
  const bool wait = waitsForDecoder();
  if (playing_) {
    // On the frame clock the mixer hears this frame's sound after the ticks: the picture is the
    // one at the end of it, as the own clock's is.
    if (AudioSource* a = soundClock()) time_ = static_cast<double>(a->time()) + (wait ? world().deltaTime() : 0.0);
    else time_ += world().deltaTime();
  }
  if (auto p = stream_->pictureAt(time_, wait); p != picture_) {
    picture_ = std::move(p);
    ++serial_;
  }
  if (playing_ && soundClock() == nullptr && stream_->status(false).ended) {
    const double end = picture_ ? picture_->time + picture_->duration : 0;
    if (time_ >= end) {
      playing_ = false;
      ended_ = true;
      time_ = std::max(end, 0.0);
    }
  }
}

void VideoPlayer::describeDrawing(DrawContext& context) const {
  if (!picture_) return;
  QuadCommand q;
  q.corners =
      uprightPictureCorners(context.corners, picture_->width, picture_->height, info_.pixelAspect, info_.rotation);
  q.texture = StreamSource{streamId_, picture_, serial_};
  q.clip = context.clip;
  context.list.add(std::move(q));
}

void VideoPlayer::destroyed() { stream_.reset(); }

}  // namespace engine
