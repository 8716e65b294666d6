// The video stage on the real app: a clip of the guide in the stage's own player with its
// controls, and web videos in the full-screen movie player in front of the app.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../platform/media/LoopbackServer.h"
#include "../platform/media/TestClips.h"
#include "../platform/media/WavSamples.h"
#include "Touching.h"
#include "VideoApp.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/movie/MoviePlayer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/Noty.h"

using mediatest::kFrame;
using mediatest::touching;
using mediatest::VideoApp;

namespace {

// The guide with the coded clip (3 s, with sound) as "Clips/coded" on footer/0.
std::unique_ptr<VideoApp> codedClipApp() {
  // The guide names the clip without its extension, while the file is added with it.
  auto v = std::make_unique<VideoApp>(std::vector<std::string>{"Clips/coded"});
  v->addClip("Clips/coded.mp4", cliptest::h264WithSound());
  return v;
}

// Pause and Play take turns, so a stage with its controls up shows five of these six. LoadingIcon
// is not among them, since it stays when the controls hide.
const char* const kControls[] = {"Pause", "Play", "Back", "Slider", "CurrentTime", "TotalTime"};

// Gives the text of the first toast that is not being destroyed, read from the toast's second
// child, or an empty string when there is none. Without the check for destruction, a toast on its
// way out could answer for a newer one.
std::string toastText(engine::World& world) {
  for (engine::DisplayObject* o : world.everything())
    if (o->tryGet<Noty>() != nullptr && !o->destroying()) return o->child(1).get<engine::Text>().text;
  return {};
}

}  // namespace

TEST(VideoStage, AClipPlaysInLandscapeWithItsControlsAndTheBackKeyTurnsBack) {
  auto app = codedClipApp();
  VideoApp& v = *app;
  v.run("tap footer/0");
  EXPECT_EQ(LoadData::action, "video");
  EXPECT_EQ(v.world().screenSize(), engine::Vector2(1920, 1080)) << "landscape: the sides swap";
  EXPECT_EQ(v.app().system().orientation, engine::Orientation::LandscapeLeft);
  v.run("frames 2");  // prepared in the set-up's frame, played from the next, the icon gone the next
  EXPECT_TRUE(v.player().isPlaying());
  EXPECT_FALSE(v.controller().isNetwork);
  EXPECT_FALSE(v.controller().isPreparing);
  EXPECT_TRUE(v.shown("Pause"));
  EXPECT_FALSE(v.shown("Play"));
  EXPECT_FALSE(v.shown("LoadingIcon"));
  EXPECT_EQ(v.text("TotalTime"), "00:00:03");
  EXPECT_FLOAT_EQ(v.at("Slider").get<engine::Slider>().maxValue(), 3.0f);
  v.run("wait 1.5");
  EXPECT_NEAR(v.player().time(), 1.5, 0.05);
  // The slider moves in steps of about 0.2 s and may trail the player by one of them, so its
  // tolerance is wider than the 0.05 s allowed for the player's own time.
  EXPECT_NEAR(v.at("Slider").get<engine::Slider>().value(), 1.5f, 0.25f) << "about five progress steps a second";
  // The text cuts to whole seconds: 1.5 s reads 00:00:01.
  EXPECT_EQ(v.text("CurrentTime"), "00:00:01");
  auto* sound = v.controller().audioSource.get();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->isPlaying()) << "the sound track plays on the audio player";
  EXPECT_NEAR(sound->time(), v.player().time(), 0.02);

  // The additional frame lets the change of stage take effect before the checks.
  v.run("back\nframes 1");
  EXPECT_EQ(LoadData::action, "main");
  EXPECT_EQ(v.world().activeStage(), "main");
  EXPECT_EQ(v.app().system().orientation, engine::Orientation::Portrait);
  EXPECT_EQ(v.world().screenSize(), engine::Vector2(1080, 1920));
}

TEST(VideoStage, PauseAndPlayHoldThePictureAndTheSound) {
  auto app = codedClipApp();
  VideoApp& v = *app;
  // The second after the pause tells a held clip from a running one: held it stands near 1 s,
  // running it would be near 2 s.
  v.run("tap footer/0\nwait 1\ntap Pause\nwait 1");
  EXPECT_FALSE(v.player().isPlaying());
  EXPECT_TRUE(v.shown("Play"));
  EXPECT_FALSE(v.shown("Pause"));
  const double held = v.player().time();
  EXPECT_NEAR(held, 1.0, 0.1);
  EXPECT_FALSE(v.controller().audioSource->isPlaying()) << "the sound pauses with the picture";
  v.run("wait 0.5");
  // Compared exactly, because a paused player may not creep forward even by a frame.
  EXPECT_DOUBLE_EQ(v.player().time(), held);
  v.run("tap Play\nwait 0.5");
  EXPECT_TRUE(v.player().isPlaying());
  // The clip goes on from where it was held, to about 1.5 s. Had the 1.5 s of the pause been
  // counted too, it would stand at about 3 s, its end.
  EXPECT_NEAR(v.player().time(), held + 0.5, 0.1);
  EXPECT_NEAR(v.controller().audioSource->time(), v.player().time(), 0.02);
}

// A window's loop sleeps between frames while none is due.
TEST(VideoStage, APlayingClipKeepsFramesComingAndAPausedOneDoesNot) {
  VideoApp v({"Clips/silent"});
  v.addClip("Clips/silent.webm", cliptest::vp9Silent());  // no sound to keep it awake
  v.run("tap footer/0\nframes 2");
  ASSERT_TRUE(v.player().isPlaying());
  // A due time equal to the present time asks for the next frame at once, which keeps the picture
  // moving when there is no sound.
  EXPECT_EQ(v.world().nextFrameDue(), v.world().time());
  v.run("tap Pause\nwait 0.5");
  // The due time may be empty and is dereferenced below, so an empty one has to end the test here.
  ASSERT_TRUE(v.world().nextFrameDue());
  EXPECT_GT(*v.world().nextFrameDue(), v.world().time()) << "only the progress routine's next step";
}

TEST(VideoStage, ControlsHideTwoSecondsAfterTheLastTouchAndComeBackOnATap) {
  auto app = codedClipApp();
  VideoApp& v = *app;
  v.run("tap footer/0");
  // Looks the controls up afresh at each call, so the same lambda serves before and after they
  // hide.
  const auto controlsShown = [&] {
    int n = 0;
    for (const char* c : kControls) n += v.shown(c) ? 1 : 0;
    return n;
  };
  // The waits bracket the limit of two seconds: 1.9 s is still inside it, and 0.2 s more makes 2.1
  // s.
  v.run("wait 1.9");
  EXPECT_EQ(controlsShown(), 5) << "all but Play";
  v.run("wait 0.2");
  EXPECT_EQ(controlsShown(), 0);
  v.run("tap VideoCamera");  // anywhere
  EXPECT_EQ(controlsShown(), 5);
  EXPECT_TRUE(v.shown("Pause"));
  // The two seconds count from the tap, not from the opening of the stage, so 1.9 s after it the
  // controls are still up.
  v.run("wait 1.9");
  EXPECT_EQ(controlsShown(), 5);
  v.run("wait 0.2");
  EXPECT_EQ(controlsShown(), 0);
}

// The coded clip whose coded pictures and sound are all spoilt: it opens, and nothing decodes.
std::string damagedClip() {
  std::ifstream in(cliptest::h264WithSound(), std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::size_t data = bytes.find("mdat");  // the index stands before it
  // Starts after the four letters of the name, so the header of the data box stays whole. The
  // bytes are overwritten in place and the file keeps its length, so the sizes and offsets in the
  // index still fit.
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(data + 4), bytes.end(), '\x11');
  return bytes;
}

// Covers three ways to fail: bytes that are no clip at all, a clip that opens but yields no
// picture, and a name in the guide for which no file is added. In each case the stage stays in its
// preparing state instead of leaving by itself, so the back key is the way out.
TEST(VideoStage, AClipThatDoesNotDecodeKeepsTheLoadingIconTurningAndTheBackKeyWorks) {
  for (const char* clip : {"Clips/noise", "Clips/damaged", "Clips/missing"}) {
    SCOPED_TRACE(clip);
    VideoApp v({clip});
    v.addFile("Clips/noise.mp4", std::string(5000, '\x11'));
    v.addFile("Clips/damaged.mp4", damagedClip());
    v.run("tap footer/0");
    EXPECT_TRUE(v.controller().isPreparing);
    v.run("wait 2.5");  // past the controls' 2 seconds
    EXPECT_TRUE(v.shown("LoadingIcon")) << "the loading icon is not a control";
    for (const char* c : kControls) EXPECT_FALSE(v.shown(c)) << c;
    EXPECT_EQ(v.text("CurrentTime"), "00:00:00");
    EXPECT_EQ(v.text("TotalTime"), "00:00:00");
    const float before = v.at("LoadingIcon").localEulerAngles().z;
    v.run("frames 30");
    EXPECT_NEAR(v.at("LoadingIcon").localEulerAngles().z - before, 20 * kFrame * 30, 1e-3) << "20 degrees a second";
    const bool missing = std::string(clip) == "Clips/missing";
    int lines = 0, failures = 0;
    for (const auto& l : engine::Log::instance().lines()) {
      // A missing clip is reported under the name of the VideoCamera object, the others under
      // their own name. Dropping the six characters of "Clips/" leaves "noise" or "damaged", which
      // finds a line whether or not it gives the folder.
      lines += l.find(missing ? "VideoCamera" : std::string(clip).substr(6)) != std::string::npos ? 1 : 0;
      // A result of 0 means that the log line begins with this text, not merely that it contains
      // it.
      failures += l.find("Cannot play the clip " + std::string(clip) + ": ") == 0 ? 1 : 0;
    }
    EXPECT_EQ(lines, 1) << "one line says what is wrong";
    EXPECT_EQ(failures, missing ? 0 : 1);
    EXPECT_EQ(v.logged("has no clip to play"), missing);
    v.run("back\nframes 1");
    EXPECT_EQ(v.world().activeStage(), "main");
    EXPECT_EQ(v.app().system().orientation, engine::Orientation::Portrait);
  }
}

TEST(VideoStage, APressSeeksOnlyInTheBandAroundTheSlider) {
  // On the stage's own screen and on a smaller one, where the canvas is scaled down: the band is
  // in screen units around the slider as it stands on the screen.
  for (const auto& [screen, height] :
       {std::pair{engine::Vector2(1080, 1920), 60.0f}, {engine::Vector2(720, 1280), 40.0f}}) {
    SCOPED_TRACE(screen.x);
    VideoApp v({"Clips/coded"}, false, screen);
    v.addClip("Clips/coded.mp4", cliptest::h264WithSound());
    v.run("tap footer/0\nwait 0.5");
    engine::DisplayObject& bar = v.at("Slider");
    auto& slider = bar.get<engine::Slider>();
    const float p = bar.position().y, h = bar.worldRect().size().y;
    // Pins the scale before the band is tried: on the smaller screen the slider is two thirds as
    // high, 40 instead of 60, while the margin of 20 units around it stays the same.
    ASSERT_NEAR(h, height, 1e-3);
    const float x = bar.worldRect().center().x;
    // The band runs from 20 units below the pivot, included, to 20 units above the slider's
    // height, excluded. With a height of 60 that is p - 20 up to p + 80: p + 79 seeks and p + 80
    // does not.
    const struct {
      float y;
      bool seeks;
    } cases[] = {
        {p - 20.5f, false}, {p - 20, true}, {p - 19, true}, {p + h + 19, true}, {p + h + 20, false}, {p + 300, false},
    };
    for (const auto& c : cases) {
      v.run("frames 2");
      const double before = v.player().time();
      // In a frame whose press is at y, the slider's value moves and tells its listener.
      v.app().frame(touching({x, c.y}));
      // The value is set silently and the listener called by hand, so that SeekVideo runs exactly
      // once for this press. The clip is still near 0.5 s, so a time over 2.4 s can only come from
      // a seek.
      slider.setValueWithoutNotify(2.5f);
      v.controller().SeekVideo();
      EXPECT_EQ(v.player().time() > 2.4, c.seeks) << c.y - p << " units over the pivot";
      // Holds for every case: the time text follows the slider's value even where the press is
      // outside the band and the player stays where it was.
      EXPECT_EQ(v.text("CurrentTime"), "00:00:02");
      // A frame without a touch ends the press before the next case begins.
      v.app().frame();
      // Undoes the seek. Otherwise the next case would start at 2.5 s, where it would pass for a
      // seek without being one, and the clip would soon reach its end at 3 s.
      if (c.seeks) v.player().setTime(before);
    }
  }
}

TEST(VideoStage, TheTotalTimeIsTheFrameCountOverTheRate) {
  VideoApp v({"Clips/long"});
  // 187.9 s at 10 frames a second makes 1879 frames. Divided by the rate that is 187.9 s again,
  // cut to 187 s, or 3 minutes and 7 seconds; rounding would show 00:03:08.
  v.addClip("Clips/long.mp4", cliptest::clip("long.mp4", {"-f", "lavfi", "-i", "color=c=gray:s=32x32:r=10:d=187.9",
                                                          "-c:v", "libx264", "-g", "300", "-pix_fmt", "yuv420p"}));
  v.run("tap footer/0\nframes 1");
  EXPECT_EQ(v.player().frameCount(), 1879u);
  EXPECT_EQ(v.text("TotalTime"), "00:03:07");
}

TEST(VideoStage, AWebVideoPlaysInTheMoviePlayerInFrontAndTheAppGoesBackWhenItEnds) {
  mediatest::LoopbackServer server(cliptest::h264WithSound());
  VideoApp v({server.address()});
  TempDir dir;
  // Recording starts before the tap, so the opening of the movie is on it too.
  v.app().audio().recordTo(dir.path / "heard.wav");
  v.run("tap footer/0");
  EXPECT_TRUE(v.controller().isNetwork);
  engine::DisplayObject* movie = v.world().front();
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->name(), "Movie Player");
  EXPECT_TRUE(v.logged("Playing with native player..."));
  EXPECT_TRUE(v.logged("Starting Movie: " + server.address()));
  // This line is logged as soon as the player opens, despite its wording. The return itself is
  // marked by "All Done!", which must not appear before the movie has ended.
  EXPECT_TRUE(v.logged("STOP Native player, going back..."));
  v.run("wait 1");
  // The inner quotes belong to the lookup, because the object's name contains a space.
  auto& picture = v.at("\"Movie Picture\"").get<engine::VideoPlayer>();
  EXPECT_TRUE(picture.isPlaying());
  EXPECT_NEAR(picture.time(), 1.0, 0.05);
  EXPECT_FALSE(v.shown("LoadingIcon")) << "the app's own frames stand while the player is in front";
  EXPECT_FALSE(v.logged("All Done!"));
  // Together with the second before, this makes 3.5 s, past the end of the 3 s clip.
  v.run("wait 2.5");
  EXPECT_EQ(v.world().front(), nullptr) << "closed at the end of the movie";
  EXPECT_TRUE(v.logged("All Done!"));
  EXPECT_EQ(v.world().activeStage(), "main");
  EXPECT_EQ(v.app().system().orientation, engine::Orientation::Portrait);
  // The recording has to be finished before its file is read back.
  v.app().audio().stopRecording();
  const auto heard = mediatest::readRecording(dir.path / "heard.wav");
  EXPECT_GT(heard.peak(1.0, 2.5), 0.1f) << "the movie's sound was mixed (the tone is at an eighth of full scale)";
}

TEST(VideoStage, TheBackKeyClosesTheMoviePlayer) {
  mediatest::LoopbackServer server(cliptest::vp8WithSound(), "video/webm");
  VideoApp v({server.address("/clip.webm")});
  v.run("tap footer/0\nwait 0.5");
  ASSERT_NE(v.world().front(), nullptr);
  // Shows that the movie is under way, so that its closing below is the work of the back key and
  // not of its end.
  EXPECT_TRUE(v.at("\"Movie Picture\"").get<engine::VideoPlayer>().isPlaying());
  v.run("back\nframes 3");
  EXPECT_EQ(v.world().front(), nullptr);
  EXPECT_EQ(v.world().activeStage(), "main");
  // Closing by key takes the same way back to the app as the end of the movie, with the same log
  // line.
  EXPECT_TRUE(v.logged("All Done!"));
}

TEST(VideoStage, AnAddressThatDoesNotPlayClosesThePlayerAtOnce) {
  // A refused connection, a secure address (a web address too), and a page that is no video.
  TempDir dir;
  dir.write("page.html", "<html><body>no video here</body></html>");
  mediatest::LoopbackServer page(dir.path / "page.html", "text/html");
  for (const std::string& address : std::vector<std::string>{
           "http://127.0.0.1:1/clip.mp4", "https://127.0.0.1:1/clip.mp4", page.address("/page.html")}) {
    SCOPED_TRACE(address);
    VideoApp v({address});
    v.run("tap footer/0");
    EXPECT_TRUE(v.controller().isNetwork);
    // A handful of frames has to be enough: the failure closes the player without waiting for a
    // timeout.
    v.run("frames 4");
    EXPECT_EQ(v.world().front(), nullptr);
    EXPECT_EQ(v.world().activeStage(), "main");
    int lines = 0;
    for (const auto& l : engine::Log::instance().lines())
      lines += l.find("Cannot play the clip " + address) != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
  }
}

TEST(VideoStage, OfflineAWebVideoGoesBackAtOnceWithTheToast) {
  VideoApp v({"http://127.0.0.1:1/clip.mp4"});
  // The network goes off before the tap, since the stage must already find itself offline when it
  // opens.
  v.run("network off\ntap footer/0\nframes 1");
  EXPECT_EQ(v.world().activeStage(), "main");
  EXPECT_EQ(v.world().front(), nullptr);
  EXPECT_EQ(toastText(v.world()), "No Internet!");
  // The toast shows the text while the shared message is empty, so a later stage finds nothing
  // left over to show again.
  EXPECT_EQ(LoadData::errorMessage, "");
  EXPECT_EQ(v.app().system().orientation, engine::Orientation::Portrait);
}
