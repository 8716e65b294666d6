// A window draws only the frames whose picture would differ from the one on screen; headless
// draws every frame.
#include "HeadlessInterface.h"
#include "platform/scene3d/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine::backend {
namespace {

// Builds a small screen with one image box and one label, already drawn once, so that each test
// starts with a frame to compare against.
class Redraw : public HeadlessInterface {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fixtures::writePicture(folder_.path() / "photo.png", 64, 48, {0.2f, 0.4f, 0.6f, 1}));
    RendererOptions options = HeadlessBackend::defaultOptions();
    options.pictureMode = PictureLoader::Mode::Background;  // as in a window: decodes arrive later
    open(std::move(options));
    // A skip raised inside open ends only that function, so SetUp has to stop by itself before it
    // uses the graphics.
    if (IsSkipped()) return;
    draws().setRedraw(DrawSystem::Redraw::OnChange);
    box_ = &screen_->addChild("Box");
    box_->addRect({{0, 0}, {0, 0}, {0, 0}, {10, 10}, {40, 30}});
    image_ = &box_->add<Image>();
    label_ = &screen_->addChild("Label").add<Text>();
    label_->object().addRect({{0, 0}, {0, 0}, {0, 0}, {60, 40}, {60, 40}});
    label_->text = "Idle";
    ASSERT_TRUE(drawn()) << "the first frame is always drawn";
  }
  DrawSystem& draws() { return graphics_->drawSystem(); }
  // Runs one whole frame of the world and tells whether it was drawn. Each call moves the
  // comparison on, so two calls in a row test a change and then its absence.
  bool drawn() {
    world_.frame(1.0 / 60);
    return draws().drewLastFrame();
  }

  DisplayObject* box_ = nullptr;
  Image* image_ = nullptr;
  Text* label_ = nullptr;
};

TEST_F(Redraw, AnUnchangedFrameIsNotDrawnAndAnyChangeThatShowsIs) {
  EXPECT_FALSE(drawn());
  EXPECT_FALSE(draws().wantsNextFrame(world_)) << "nothing drawn, nothing decoding";
  EXPECT_EQ(draws().lastList().size(), 2u) << "the frame's list is there all the same";
  // The changes run in order on the same scene and add up: "came" needs the box that "went" has
  // hidden. The last one changes nothing in the scene and only asks for a new drawing.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"moved", [&] { box_->rect().anchoredPosition.x += 0.25f; }},
      {"colour", [&] { image_->setColor({1, 0, 0, 1}); }},
      {"text", [&] { label_->setText("Busy"); }},
      {"went", [&] { box_->setActive(false); }},
      {"came", [&] { box_->setActive(true); }},
      {"screen size", [&] { world_.setScreenSize({100, 80}); }},
      {"shown again", [&] { draws().invalidate(); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(drawn()) << what;
    // Has to be asked before the next drawn(), since an unchanged frame turns the answer to false.
    EXPECT_TRUE(draws().wantsNextFrame(world_)) << what << ": what moved may go on moving";
    EXPECT_FALSE(drawn()) << what << ": once drawn, the same frame is not drawn again";
  }
}

// The first frame is drawn without the picture, whose decode is still running. wantsNextFrame must
// stay true meanwhile, or a window would stop asking for frames and the finished decode would
// never be shown. Once it is in, one more drawing follows and then rest.
TEST_F(Redraw, APictureIsDrawnAgainWhenItsDecodeComesBack) {
  image_->setPicture("photo");
  EXPECT_TRUE(drawn());
  EXPECT_EQ(graphics_->renderer().stats().picturesWaiting, 1u);
  EXPECT_TRUE(draws().wantsNextFrame(world_));
  graphics_->renderer().pictureLoader().waitIdle();
  EXPECT_TRUE(drawn()) << "the same list, but the picture is in";
  EXPECT_EQ(graphics_->renderer().stats().picturesWaiting, 0u);
  EXPECT_FALSE(drawn());
  EXPECT_FALSE(draws().wantsNextFrame(world_));
}

TEST_F(Redraw, AStreamTextureThatChangesIsDrawnAgain) {
  Renderer& renderer = graphics_->renderer();
  const StreamTextureId stream = renderer.createStreamTexture();
  const std::uint8_t pixel[4] = {255, 0, 0, 255};
  renderer.updateStreamTexture(stream, {1, 1}, pixel);
  EXPECT_TRUE(drawn());
  EXPECT_FALSE(drawn());
  // The same pixel is sent again on purpose: the update itself counts as a change, and its bytes
  // are not compared with the former ones.
  renderer.updateStreamTexture(stream, {1, 1}, pixel);
  EXPECT_TRUE(drawn()) << "a new video picture, whatever the list";
  // Releasing the stream counts as a change too.
  renderer.releaseStreamTexture(stream);
  EXPECT_TRUE(drawn());
}

// The scene has no three-dimensional objects, so it is the camera alone, first its arrival and
// then its position, that causes the drawing.
TEST_F(Redraw, TheThreeDimensionalViewCountsAsWhatIsDrawn) {
  DisplayObject& camera = world_.createRoot("Camera");
  camera.add<scene3d::Camera>();
  EXPECT_TRUE(drawn()) << "a camera appeared";
  EXPECT_FALSE(drawn());
  camera.setLocalPosition({0, 0, -5});
  EXPECT_TRUE(drawn());
  EXPECT_FALSE(drawn());
}

// Replaces the OnChange mode set up by the fixture; nothing changes between the two frames, yet
// both are drawn.
TEST_F(Redraw, HeadlessDrawsEveryFrame) {
  draws().setRedraw(DrawSystem::Redraw::EveryFrame);
  EXPECT_TRUE(drawn());
  EXPECT_TRUE(drawn());
}

}  // namespace
}  // namespace engine::backend
