#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Weak.h"
#include "platform/draw/Visual.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoClip.h"
#include "platform/media/VideoDecoder.h"
#include "platform/media/VideoStream.h"

namespace engine {

// A video player. It plays a clip of the store, or a web address when it has no clip: the
// pictures are decoded on a thread of its own a few ahead, and the first sound track goes to an
// audio player as its clip. The picture follows the sound's clock while that player plays the
// track (what has been heard), else the frame clock; pictures that come too late for their frame
// are dropped rather than shown late.
//
// Preparing opens the clip and decodes its first picture. A source that does not open or decode
// leaves the player unprepared for good, with one log line.
//
// On an interface object it draws the picture on screen upright and whole in its rectangle, with
// its shape kept: a stream texture of the draw list, given the new picture when it changes.
class VideoPlayer : public Visual {
 public:
  static constexpr const char* kTypeName = "VideoPlayer";

  VideoPlayer() : Visual(Role::Graphic) {}

  std::shared_ptr<const VideoClip> clip;
  std::string url;          // a web address, played when there is no clip
  bool playOnAwake = true;  // plays once set up, when it has a source

  void Prepare();
  bool isPrepared() const { return prepared_; }
  // Plays from its time (from the start after it played to the end); before it is prepared,
  // prepares and plays once it is.
  void Play();
  void Pause();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip: the clock the picture follows.
  double time() const { return time_; }
  // Jumps there (within the clip): the picture shown is the one due there, decoded forward from
  // the key frame before it. The sound it routes jumps along.
  void setTime(double seconds);
  std::uint64_t frameCount() const;
  float frameRate() const;
  // Seconds, as the container gives them; 0 before it is prepared or when it does not say.
  double length() const { return prepared_ ? info_.length : 0; }
  // The source cannot be played (the reason was logged).
  bool failed() const { return failed_; }
  // It stopped because the clip played to its end (until it plays or jumps again).
  bool playedToEnd() const { return ended_; }
  const VideoInfo& info() const { return info_; }

  // Where the sound tracks go: track 0 (the clip's first sound track) to this audio player,
  // which then plays, pauses and jumps with the picture. Other tracks are not played.
  void setTargetAudioSource(std::uint16_t track, AudioSource* source);
  void enableAudioTrack(std::uint16_t track, bool enabled);
  AudioSource* targetAudioSource() const { return target_.get(); }

  // The picture on screen: none before the first one is decoded. The serial changes with it.
  const std::shared_ptr<const VideoPicture>& picture() const { return picture_; }
  std::uint64_t pictureSerial() const { return serial_; }
  // The stream texture the picture is drawn with.
  StreamTextureId streamId() const { return streamId_; }
  std::uint64_t droppedPictures() const { return stream_ ? stream_->dropped() : 0; }

  void describeDrawing(DrawContext& context) const override;
  void setUp() override;
  void tick() override;
  void lateTick() override;
  void destroyed() override;

 private:
  bool waitsForDecoder() const;
  void becomePrepared();
  void fail(const std::string& reason);
  void startPlaying();
  // The audio player this clip's sound track goes to, if it has been given the track.
  AudioSource* routedSound() const;
  // The routed audio player while it plays, if any: it is the clock then.
  AudioSource* soundClock() const;
  void routeSound();
  std::string sourceName() const;

  std::unique_ptr<VideoStream> stream_;
  MediaLocation source_;
  VideoInfo info_;
  bool prepared_ = false;
  bool playing_ = false;
  bool playWhenPrepared_ = false;
  bool failed_ = false;
  bool ended_ = false;
  bool nothingToPlayLogged_ = false;
  double time_ = 0;
  std::shared_ptr<const VideoPicture> picture_;
  std::uint64_t serial_ = 0;
  StreamTextureId streamId_ = newStreamTextureId();
  std::shared_ptr<AudioClip> sound_;
  Weak<AudioSource> target_;
  bool trackEnabled_ = true;
};

}  // namespace engine
