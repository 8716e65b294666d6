// The narration bar on the real app: its set-up, the time text, seeking, play and pause, the end
// of the narration, and the bar that follows the narration to the next screen.
#include <gtest/gtest.h>

#include <cmath>

#include "FakeDecoding.h"
#include "NarrationApp.h"
#include "Touching.h"
#include "media/NarrationEnd.h"
#include "media/NarrationTime.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/media/AudioOutput.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/Mixer.h"
#include "platform/ui/Slider.h"

using mediatest::NarrationApp;
using mediatest::kFrame;
using mediatest::touching;

namespace {


engine::Vector2 centreOf(const engine::DisplayObject& o) { return o.worldRect().center(); }

// A device that opens and pulls only when told, waiting for the decoder.
class QuietDevice : public engine::AudioOutput {
 public:
  // Only the mixer is remembered and no playback starts, so sound advances solely through pull(),
  // which is valid between open() and close().
  bool open(engine::Mixer& mixer, std::string&) override {
    mixer_ = &mixer;
    return true;
  }
  void close() override { mixer_ = nullptr; }
  void pull(std::size_t frames) {
    // Two samples a frame, for stereo.
    std::vector<float> out(frames * 2);
    mixer_->mix(out.data(), frames, true);
  }

 private:
  engine::Mixer* mixer_ = nullptr;
};

}  // namespace

TEST(NarrationTime, WholeSecondsAsMinutesAndSecondsWithinTheHour) {
  // Fractions are cut, not rounded, so 59.999 is still 00:59. Whole hours are dropped: 3723 is 1 h
  // 2 min 3 s and shows as 02:03. Negative, NaN and infinite values give 00:00, and even 1e30 must
  // give a time within the hour.
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{0, "00:00"},          {0.99f, "00:00"},  {59.999f, "00:59"}, {60, "01:00"},     {272.4f, "04:32"},
               {3599.9f, "59:59"},    {3600, "00:00"},   {3723, "02:03"},    {-5, "00:00"},     {NAN, "00:00"},
               {INFINITY, "00:00"},   {1e30f, "44:00"}};
  for (const auto& c : cases) EXPECT_EQ(media::narrationTime(c.seconds), c.text) << c.seconds;
}

TEST(NarrationEnd, ClosesWhenStillInTheLastPartialSecondOrPlayedToTheEnd) {
  // The slider and the length are compared in whole seconds: 125.0 and 125.05 both give 125, so a
  // paused narration ends, while 124.9 gives 124 and does not. Having played to the end overrides
  // that comparison, but neither counts while the narration is still playing.
  const struct {
    bool playing;
    float slider, length;
    bool playedToEnd, ends;
  } cases[] = {
      {true, 125.0f, 125.05f, false, false},   // still playing
      {false, 125.0f, 125.05f, false, true},   // paused in the last partial second
      {false, 124.9f, 125.05f, false, false},  // paused before it
      {false, 124.9f, 125.05f, true, true},    // played to its end, last shown at 124.9
      {false, 0, 0, false, true},              // no clip at all: nothing to wait for
      {true, 0, 10, true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(media::narrationEnded(c.playing, c.slider, c.length, c.playedToEnd), c.ends)
        << c.playing << " " << c.slider << " " << c.length << " " << c.playedToEnd;
}

TEST(NarrationBar, SetUpShowsTheLengthAndTheBarFollowsPlayback) {
  const struct {
    double length;
    const char* label;
  } cases[] = {{272.4, "00:00 / 04:32"}, {3723, "00:00 / 02:03"}};
  for (const auto& c : cases) {
    // Each row starts a fresh app, whose first sound, played by footer/0, has the length under
    // test.
    NarrationApp n(c.length);
    n.run("tap footer/0");
    ASSERT_NE(n.bar(), nullptr);
    EXPECT_EQ(n.text("AudioControl/2"), c.label);
    EXPECT_EQ(n.picture("AudioControl/0"), "ui/Pause");
    EXPECT_EQ(n.picture("footer/0/0"), "ui/AudioStop");
    const engine::Rect bar = n.bar()->worldRect(), body = n.at("body").worldRect();
    EXPECT_EQ(bar.size(), engine::Vector2(body.size().x, 80)) << "an 80-unit strip, as wide as body";
    EXPECT_EQ(n.bar()->rect().anchoredPosition, engine::Vector2(0, 40));
    EXPECT_EQ(bar.min.y, body.min.y + 40) << "the middle of a band on the foot of body (the template's pivot)";
    EXPECT_FLOAT_EQ(n.bar()->child(1).get<engine::Slider>().maxValue(), static_cast<float>(c.length));
    n.run("wait 1.5");
    // Only the elapsed half is compared, since the total differs from row to row.
    EXPECT_EQ(n.text("AudioControl/2").substr(0, 8), "00:01 / ");
    // At about five steps a second the slider can lag by some 0.2 seconds, which the tolerance
    // covers.
    EXPECT_NEAR(n.sliderValue(), 1.5f, 0.25f) << "about five steps a second";
  }
}

TEST(NarrationBar, ATapOnTheSliderSeeksAtOnceADragOnlyWhenItEnds) {
  NarrationApp n(100);
  n.run("tap footer/0\nwait 1");
  // The track stands for 0 to 100 seconds, so its middle is 50.
  n.run("tap AudioControl/1");  // the middle of the track
  EXPECT_NEAR(n.player()->time(), 50.0f, 0.1f);
  EXPECT_EQ(n.text("AudioControl/2"), "00:50 / 01:40");

  // A drag from the handle: the slider follows the finger, the narration does not, until the end.
  const float before = n.player()->time();
  const engine::Vector2 handle = centreOf(n.at("AudioControl/1/2/0"));
  // The first frame puts the finger on the handle, and the next eight move it 20 units each, 160
  // in all.
  n.app().frame(touching(handle));
  for (int i = 1; i <= 8; ++i) n.app().frame(touching(handle + engine::Vector2(20.0f * static_cast<float>(i), 0)));
  EXPECT_GT(n.sliderValue(), before + 15) << "the handle went with the finger";
  // Nine frames pass with the finger down, which is 0.15 seconds of ordinary playback.
  EXPECT_NEAR(n.player()->time(), before + 9 * kFrame, 0.02f) << "the narration played on where it was";
  // Taken before the finger lifts, as the position the narration must jump to. The text below is
  // built from it because the value depends on the width of the track.
  const float dropped = n.sliderValue();
  n.app().frame();  // the finger lifts: the end of the drag
  EXPECT_NEAR(n.player()->time(), dropped, 0.02f);
  EXPECT_EQ(n.text("AudioControl/2"), media::narrationTime(dropped) + " / 01:40");
}

TEST(NarrationBar, PlayAndPauseAlternateOneChangePerTap) {
  NarrationApp n(30);
  n.run("tap footer/0\nwait 0.5");
  for (int tap = 1; tap <= 5; ++tap) {
    const float at = n.player()->time();
    n.run("tap AudioControl/0\nwait 0.5");
    // Playback starts on, so odd taps pause and even taps resume.
    const bool paused = tap % 2 == 1;
    EXPECT_EQ(n.player()->isPlaying(), !paused) << tap;
    EXPECT_EQ(n.picture("AudioControl/0"), paused ? "ui/Play" : "ui/Pause") << tap;
    if (paused) {
      // The position was noted before the tap, and the narration may still play for the few frames
      // the tap takes.
      EXPECT_NEAR(n.player()->time(), at, 3 * kFrame) << "time stands while paused";
    }
  }
}

TEST(NarrationBar, PausingInTheLastPartialSecondClosesTheBar) {
  // The length of 10.5 has 10 whole seconds. After the wait of 0.3 the first case stands near 9.4,
  // a whole second short, so the bar stays; the second stands near 10.4 and closes it.
  for (const float pauseAt : {9.1f, 10.1f}) {
    NarrationApp n(10.5);
    n.run("tap footer/0");
    n.player()->setTime(pauseAt);
    // The wait is longer than one slider step, so the slider has caught up with the new time
    // before the tap.
    n.run("wait 0.3\ntap AudioControl/0\nframes 1");
    const bool closes = pauseAt > 10;
    SCOPED_TRACE(pauseAt);
    EXPECT_EQ(n.at("AudioControl").activeSelf(), !closes);
    EXPECT_EQ(n.player() != nullptr, !closes) << "the player component goes with the bar";
    EXPECT_NE(n.world().find("Sound"), nullptr) << "the Sound object stays";
    EXPECT_EQ(n.picture("footer/0/0"), closes ? "ui/Audio" : "ui/AudioStop");
  }
}

TEST(NarrationBar, TheBarClosesWhenTheClipPlaysToItsEnd) {
  // 125.05 seconds: the last progress step stands below 125, so the whole seconds of the slider
  // never reach those of the length.
  NarrationApp n(125.05);
  n.run("tap footer/0");
  // 124.3 plus the wait of 0.8 passes the end at 125.05, so the clip finishes by itself, without a
  // pause.
  n.player()->setTime(124.3f);
  n.run("wait 0.8");
  EXPECT_LT(n.sliderValue(), 125.0f) << "the case the end test of the slider alone misses";
  // The bar object is only made inactive and can still be found, whereas the player component is
  // gone.
  EXPECT_FALSE(n.at("AudioControl").activeSelf());
  EXPECT_EQ(n.player(), nullptr);
  EXPECT_EQ(n.picture("footer/0/0"), "ui/Audio");
}

TEST(NarrationBar, TheNextScreenGetsANewBarOnTheSamePlayback) {
  NarrationApp n(60);
  n.run("tap footer/0\nwait 1");
  // These are kept for their addresses. The first bar is only compared and never dereferenced, as
  // it may go with its screen.
  const engine::AudioSource* player = n.player();
  const engine::DisplayObject* first = n.bar();
  n.run("tap Tile#0");
  ASSERT_NE(n.bar(), nullptr);
  EXPECT_NE(n.bar(), first);
  EXPECT_EQ(n.bar()->parent()->name(), "body");
  EXPECT_EQ(n.player(), player) << "the same player, on the persistent Sound";
  EXPECT_TRUE(player->isPlaying());
  n.run("wait 1.2");
  // One second on the home screen and 1.2 on this one add up to just over 2, so playback went on
  // across the change.
  EXPECT_EQ(n.text("AudioControl/2"), "00:02 / 01:00");
  n.run("tap AudioControl/0\ntap header/0");  // paused, then back: the narration ends
  EXPECT_EQ(n.player(), nullptr);
  // Here the Sound object goes too, unlike when a pause in the last second closes the bar.
  EXPECT_EQ(n.world().find("Sound"), nullptr);
}

TEST(NarrationBar, TheButtonTurnsWithTheLoadingPictureUntilTheClipLoads) {
  // Declared before the app so that it is destroyed after it, since the app's audio holds a
  // pointer to it.
  QuietDevice device;
  NarrationApp n;
  mediatest::FakeDecoding slow;  // decodes nothing until released
  mediatest::InstalledDecoding installed(slow);
  n.app().audio().useOutput(&device);
  // An empty file is enough, as the fake decoding stands in for reading its bytes.
  n.addFile("Sounds/held-20.wav", "");
  // The scene change is called directly because the buttons of the fixture play other sounds.
  LoadData::ChangeScene(std::string("audio"), std::string("Sounds/held-20"), n.at("footer/0"));
  n.run("frames 31");
  EXPECT_EQ(n.picture("AudioControl/0"), "ui/loading");
  // 31 frames of 1/60 second at 30 degrees a second make 15.5 degrees.
  EXPECT_NEAR(n.at("AudioControl/0").localEulerAngles().z, 30 * kFrame * 31, 0.01f) << "30 degrees a second, a frame at a time";
  EXPECT_TRUE(n.player()->isPlaying());
  EXPECT_EQ(n.text("AudioControl/2"), "00:00 / 00:20");
  slow.release();
  // Pulling one frame waits for the decoder, so the clip has loaded before the next app frames
  // run, whatever the timing of threads.
  device.pull(1);
  n.run("frames 2");
  EXPECT_EQ(n.picture("AudioControl/0"), "ui/Pause");
  EXPECT_NEAR(n.at("AudioControl/0").localEulerAngles().z, 0, 1e-3);
  n.run("tap AudioControl/0");
  EXPECT_FALSE(n.player()->isPlaying()) << "its click pauses";
  // The device is unhooked while the app and the device both still exist.
  n.app().audio().useOutput(nullptr);
}
