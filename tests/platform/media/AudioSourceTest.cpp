/*
 * Checks an audio source's time, end, loading, log lines and demand for frames, using decoders
 * that compute their samples from a file name. On the frame clock t.frames(n) moves the sound by
 * 800 samples a frame; on the test device it moves only when pull is called. Where a test records
 * the mix, the ramp's value at a given output sample tells which part of the sound was heard
 * there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../io/TempDir.h"
#include "FakeDecoding.h"
#include "TestWorld.h"
#include "WavSamples.h"
#include "platform/io/ResourceStore.h"
#include "platform/media/AudioOutput.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Mixer.h"

namespace {

using mediatest::rampAt;

// A device the test plays: it opens or not, and pulls sound only when told.
class TestDevice : public engine::AudioOutput {
 public:
  explicit TestDevice(bool opens) : opens_(opens) {}
  bool open(engine::Mixer& mixer, std::string& error) override {
    ++opened;
    // The mixer is borrowed and kept until close(), so pull() may only be called between the two.
    mixer_ = &mixer;
    if (!opens_) error = "no speaker here";
    return opens_;
  }
  void close() override { mixer_ = nullptr; }
  // The device's thread asking for frames; it waits for the decoder, so the test is exact.
  void pull(std::size_t frames) {
    // Two floats a frame, left and right in turn.
    std::vector<float> out(frames * 2);
    mixer_->mix(out.data(), frames, true);
  }
  int opened = 0;

 private:
  bool opens_;
  engine::Mixer* mixer_ = nullptr;
};

class Player : public ::testing::Test {
 protected:
  void SetUp() override {
    // The files are empty because only their names matter: the store has to find them, and the
    // fake decoding reads the kind and length from the stem. "broken" has no dash and so cannot be
    // opened.
    for (const char* name : {"ramp-3", "ramp-1", "damaged-1", "held-2", "broken"}) files.write(std::string("Sounds/") + name + ".wav", "");
    store.addRoot(files.path);
    t.world.setStore(&store);
    source = &t.world.createRoot("Sound").add<engine::AudioSource>();
  }
  void play(const char* path) {
    source->clip = engine::loadAudioClip(store, path);
    source->Play();
  }
  // Lets a decoder still waiting in a held sound go on before the fixture is taken down. The
  // members go in reverse order, the world before decoding, so the release in decoding's own
  // destructor would come only after the world is gone.
  void TearDown() override { decoding.release(); }
  mediatest::Recording recording() {
    // The recording is ended before its file is read back.
    t.audio.stopRecording();
    return mediatest::readRecording(files.path / "out.wav");
  }
  mediatest::FakeDecoding decoding;
  mediatest::InstalledDecoding installed{decoding};
  TestDevice device{true};
  TestDevice none{false};
  enginetest::TestWorld t;
  TempDir files;
  engine::ResourceStore store;
  engine::AudioSource* source = nullptr;
};

}  // namespace

TEST_F(Player, TimeIsWhatTheFrameClockHasMixedAndPausingHoldsIt) {
  t.audio.recordTo(files.path / "out.wav");
  play("Sounds/ramp-3");
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->clipLength(), 3.0f);
  EXPECT_TRUE(source->clipLoaded()) << "on the frame clock the first samples are there at once";
  // 30 frames of 800 samples are 24,000 samples, half a second at 48,000 a second.
  t.frames(30);
  EXPECT_FLOAT_EQ(source->time(), 0.5f) << "30 frames of 800 samples";
  source->Pause();
  t.frames(30);
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  source->UnPause();
  t.frames(30);
  EXPECT_FLOAT_EQ(source->time(), 1.0f);
  const auto r = recording();
  // Paused frames are recorded too, as silence, so the file holds 30 frames of sound, 30 of
  // silence and 30 of sound. Output sample 48,000 therefore carries sample 24,000 of the clip.
  ASSERT_EQ(r.frames(), 90u * 800u);
  EXPECT_NEAR(r.left[24000 - 1], rampAt(23999), 1e-4) << "the last sample before the pause";
  // The window lies just inside the pause, which runs from 0.5 to 1.0 seconds.
  EXPECT_EQ(r.peak(0.51, 0.99), 0.0f) << "silent while paused";
  EXPECT_NEAR(r.left[48000], rampAt(24000), 1e-4) << "and on from the same place";
  EXPECT_NEAR(r.right[48000], -rampAt(24000), 1e-4);
}

TEST_F(Player, SettingTheTimeJumpsToThatSample) {
  t.audio.recordTo(files.path / "out.wav");
  play("Sounds/ramp-3");
  // Six frames put 4,800 samples in the file, so output sample 4,800 is the first after the jump.
  // 2.5 seconds is sample 120,000, where the ramp stands at 0.5; without the jump it would be 0.1.
  t.frames(6);
  source->setTime(2.5f);
  EXPECT_FLOAT_EQ(source->time(), 2.5f) << "the place asked for, at once";
  t.frames(1);
  EXPECT_FLOAT_EQ(source->time(), 2.5f + 800.0f / 48000.0f);
  const auto r = recording();
  EXPECT_NEAR(r.left[4800], rampAt(120000), 1e-4);
  EXPECT_NEAR(r.left[4801], rampAt(120001), 1e-4);
  source->setTime(99);
  EXPECT_FLOAT_EQ(source->time(), 3.0f) << "kept within the clip";
}

TEST_F(Player, AtTheEndItStopsAndSaysItPlayedToTheEnd) {
  play("Sounds/ramp-1");
  // 60 frames use up the 48,000 samples, and the source notices the end in one more.
  t.frames(61);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->playedToEnd());
  EXPECT_EQ(source->time(), 0.0f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->playedToEnd());
  t.frames(3);
  EXPECT_FLOAT_EQ(source->time(), 0.05f) << "from the start again";
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(source->playedToEnd());
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_EQ(t.audio.voiceCount(), 0u);
}

TEST_F(Player, ProblemsReachTheLogFromTheMainThread) {
  play("Sounds/broken");
  EXPECT_FALSE(source->isPlaying()) << "a sound that does not read does not play";
  ASSERT_NE(source->clip, nullptr);
  // A file that exists but cannot be decoded still gives a clip, marked unreadable. A path with no
  // file, as at the end of this test, gives a null clip.
  EXPECT_FALSE(source->clip->readable);
  play("Sounds/damaged-1");
  t.frames(2);
  const auto& log = enginetest::logLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Cannot read the sound Sounds/broken: not a test sound"), log.end());
  EXPECT_EQ(std::count(log.begin(), log.end(), "damaged sound in the test"), 1);
  EXPECT_EQ(engine::loadAudioClip(store, "Sounds/none"), nullptr);
}

TEST_F(Player, WithoutADeviceTimeRunsOnTheFrameClockAndOneLineSaysSo) {
  t.audio.useOutput(&none);
  play("Sounds/ramp-3");
  t.frames(60);
  EXPECT_FLOAT_EQ(source->time(), 1.0f);
  source->Stop();
  play("Sounds/ramp-3");
  // The failed opening is remembered: the second Play neither tries the device again nor logs a
  // second line.
  EXPECT_EQ(none.opened, 1);
  const auto& log = enginetest::logLines();
  EXPECT_EQ(std::count(log.begin(), log.end(), "No audio device (no speaker here): sounds play unheard on the frame clock"), 1);
}

TEST_F(Player, OnADeviceTimeIsWhatTheDeviceConsumed) {
  t.audio.useOutput(&device);
  play("Sounds/ramp-3");
  t.frames(60);
  EXPECT_EQ(source->time(), 0.0f) << "frames do not move it";
  // 12,000 samples at 48,000 a second are 0.25 seconds.
  device.pull(12000);
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

TEST_F(Player, TheClipIsLoadedOnceItsFirstSamplesAreDecoded) {
  t.audio.useOutput(&device);
  play("Sounds/held-2");
  t.frames(5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->clipLoaded()) << "the decoder has given nothing yet";
  // The release has to come before the pull: pull waits on this same thread for the first block,
  // so in the other order the test would never get on.
  decoding.release();
  device.pull(1);  // the device waits for the first block here
  t.frames(1);
  EXPECT_TRUE(source->clipLoaded());
}

TEST_F(Player, ASoundKeepsTheFramesComingWhilePlayingAndUntilItsEndIsSeen) {
  t.frames();
  EXPECT_EQ(t.world.nextFrameDue(), std::nullopt);
  play("Sounds/ramp-1");
  EXPECT_EQ(t.world.nextFrameDue(), t.world.time());
  source->Pause();
  EXPECT_EQ(t.world.nextFrameDue(), std::nullopt) << "a paused sound moves nothing";
  source->UnPause();
  int frames = 0;
  // The limit of 200 ends the loop with a failed count if the source keeps asking for frames for
  // ever.
  while (t.world.nextFrameDue() && frames < 200) {
    t.frames();
    ++frames;
  }
  EXPECT_EQ(frames, 61) << "a second of sound, and the frame whose tick sees its end";
  EXPECT_FALSE(source->isPlaying());
}
