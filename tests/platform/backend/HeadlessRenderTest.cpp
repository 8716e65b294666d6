// Draws into an offscreen GL context and reads the pixels back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <SDL.h>

#include "TestPictures.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/draw/TextBlock.h"
#include "platform/io/ResourceStore.h"

namespace engine::backend {
namespace {

// Renders draw lists through the headless renderer at 120x80, reads the frame back as RGB bytes
// and checks single pixels, along with the renderer's draw call and cull counts. A test fills a
// DrawList, passes it to `frame`, which renders and reads back, and looks pixels up in the result
// with `at`. Stream textures and the scene pass are set on the renderer itself, so they last from
// one `frame` to the next until the test releases or unsets them. The last test uses no fixture:
// it makes its own desktop GL context and renderer to draw one quad.
class HeadlessRender : public ::testing::Test {
 protected:
  // A skip raised here keeps the test body from running, so the bodies use graphics_ without a
  // null check.
  void SetUp() override {
    try {
      graphics_ = HeadlessBackend::create(store_, size_);
    } catch (const BackendError& e) {
      GTEST_SKIP() << "no offscreen GL context: " << e.what();
    }
  }

  // Renders and reads back in one step. The bytes are three per pixel, rows from the top down,
  // which is the layout `at` counts on; the size check guards its index arithmetic.
  std::vector<std::uint8_t> frame(const DrawList& list) {
    graphics_->renderer().render(list, size_);
    PixelSize read;
    auto rgb = graphics_->renderer().readFrame(read);
    EXPECT_EQ(read, size_);
    return rgb;
  }
  // Pixel at x, y with y up from the bottom, as drawn.
  std::array<int, 3> at(const std::vector<std::uint8_t>& rgb, int x, int y) const {
    // The first row in memory is the top of the frame, so y is turned over: with height 80, y = 5
    // is row 74. Pixel (5, 5) then starts at byte (74 * 120 + 5) * 3 = 26655.
    const std::size_t row = static_cast<std::size_t>(size_.height - 1 - y);
    const std::size_t i = (row * static_cast<std::size_t>(size_.width) + static_cast<std::size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }

  // Declared before graphics_, so it is destroyed after the backend that was created with it.
  ResourceStore store_;
  PixelSize size_{120, 80};
  std::unique_ptr<HeadlessBackend> graphics_;
};

// One line of text in one style, unwrapped, broken with the font's measurer.
TextCommand line(Backend& backend, std::string text, TextStyle style, Rect box) {
  TextCommand t;
  t.block = std::make_shared<const TextBlock>(
      blockOf({{std::move(text), style}}, box.size(), false, {0, 0}, backend.textMeasurer()));
  t.corners = cornersOf(box);
  return t;
}

// Sets no texture and no clip; tests that need either add it to the returned command.
QuadCommand solid(Rect r, Color c) {
  QuadCommand q;
  q.corners = cornersOf(r);
  q.color = c;
  return q;
}

// A quad showing a stream texture, tinted.
QuadCommand streamQuad(Rect r, StreamSource source, Color tint = kWhite) {
  QuadCommand q = solid(r, tint);
  q.texture = std::move(source);
  return q;
}

TEST_F(HeadlessRender, QuadsLandWhereTheirCornersSayWithOriginLowerLeft) {
  DrawList list;
  list.add(solid({{0, 0}, {40, 30}}, {1, 0, 0, 1}));
  list.add(solid({{60, 40}, {120, 80}}, {0, 0, 1, 1}));
  list.add(solid({{30, 20}, {50, 35}}, {0, 1, 0, 0.5f}));  // half over red, half over the clear colour
  const auto rgb = frame(list);
  EXPECT_EQ(at(rgb, 5, 5), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(at(rgb, 100, 70), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(at(rgb, 100, 10), (std::array<int, 3>{0, 0, 0}));
  // Green at half alpha over red leaves half of each, 127.5, which may round either way; hence the
  // tolerance of one.
  EXPECT_NEAR(at(rgb, 35, 25)[0], 128, 1);
  EXPECT_NEAR(at(rgb, 35, 25)[1], 128, 1);
  // x = 45 is past the red quad's right edge at 40, so here the green blends with the black clear
  // colour and no red shows.
  EXPECT_NEAR(at(rgb, 45, 25)[1], 128, 1);
  EXPECT_EQ(at(rgb, 45, 25)[0], 0);
  EXPECT_EQ(graphics_->renderer().stats().drawCalls, 2u) << "the opaque quads, then the see-through one";
}

// The quad fills the frame but its clip leaves x and y from 10 to 20. The second probe lies right
// of that square and the third below it, so both axes are tested.
TEST_F(HeadlessRender, ClipKeepsAQuadInsideIt) {
  DrawList list;
  QuadCommand q = solid({{0, 0}, {120, 80}}, {1, 1, 1, 1});
  q.clip = Rect{{10, 10}, {20, 20}};
  list.add(q);
  const auto rgb = frame(list);
  EXPECT_EQ(at(rgb, 15, 15), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(at(rgb, 25, 15), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(at(rgb, 15, 5), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(HeadlessRender, LabelPutsInkInsideItsBoxOnly) {
  const TextCommand t = line(*graphics_, "Čačak Ђурђ", {16, {1, 1, 1, 1}, true, false}, {{5, 40}, {115, 70}});
  // The box is 110 wide, from 5 to 115. Text wider than that would put ink outside whatever the
  // renderer did, so the count below means something only if the line fits.
  ASSERT_LT(linesExtent(t.block->lines).x, 110);
  DrawList list;
  list.add(t);
  const auto rgb = frame(list);
  std::string error;
  // Nothing below depends on this picture; the counts come from the bytes already read into rgb.
  graphics_->screenshot(std::filesystem::temp_directory_path() / "guide-label.png", error);
  int inkInside = 0, inkOutside = 0;
  for (int y = 0; y < size_.height; ++y)
    for (int x = 0; x < size_.width; ++x) {
      // White text on black: red above 128 means a pixel more than about half covered, so the
      // faintest edge pixels do not count as ink.
      const bool ink = at(rgb, x, y)[0] > 128;
      // Half-open ranges, so the inside is exactly 110 by 30 pixels and a pixel starting at x =
      // 115 or y = 70 is outside.
      const bool inside = x >= 5 && x < 115 && y >= 40 && y < 70;
      (inside ? inkInside : inkOutside) += ink ? 1 : 0;
    }
  EXPECT_GT(inkInside, 100);
  EXPECT_EQ(inkOutside, 0);
}

// Paints the whole frame one colour, with depth testing on, as a 3D view would leave it.
class FlatScene : public ScenePass {
 public:
  // Leaves depth testing, depth writes and its own clear colour set when it returns. The interface
  // quads drawn next must come out right in spite of that state.
  void render(const SceneContext& c) override {
    ++calls;
    target = c.target;
    c.gl.ClearColor(0, 1, 0, 1);
    c.gl.Clear(GL_COLOR_BUFFER_BIT);
    c.gl.Enable(GL_DEPTH_TEST);
    c.gl.DepthMask(GL_TRUE);
  }
  // Read from a plain field, so a test can leave the pass installed and still say it has nothing
  // to draw.
  bool drawsScene() const override { return draws; }
  bool draws = true;
  int calls = 0;
  PixelSize target;
};

TEST_F(HeadlessRender, TheScenePassGoesFirstAndTheInterfaceDrawsOverIt) {
  FlatScene scene;
  // The renderer is given a pointer to a local object, so the pass is unset again before the test
  // returns.
  graphics_->renderer().setScenePass(&scene);
  DrawList list;
  list.add(solid({{0, 0}, {20, 20}}, {1, 0, 0, 1}));
  const auto rgb = frame(list);
  graphics_->renderer().setScenePass(nullptr);
  EXPECT_EQ(scene.calls, 1);
  EXPECT_EQ(scene.target, size_);
  EXPECT_EQ(at(rgb, 10, 10), (std::array<int, 3>{255, 0, 0}));
  // Green where no quad lies: the pass's clear is what remains, so the interface did not clear the
  // colour again after it.
  EXPECT_EQ(at(rgb, 60, 60), (std::array<int, 3>{0, 255, 0}));
}

// A frame of the interface alone needs no depth buffer, whose storage is as large as the frame's.
TEST_F(HeadlessRender, TheFrameHasADepthBufferOnlyWhileA3DViewDraws) {
  Renderer& r = graphics_->renderer();
  FlatScene scene;
  DrawList list;
  list.add(solid({{0, 0}, {20, 20}}, {1, 0, 0, 1}));
  frame(list);
  EXPECT_FALSE(r.frameHasDepth());
  r.setScenePass(&scene);
  EXPECT_EQ(at(frame(list), 60, 60), (std::array<int, 3>{0, 255, 0}));
  EXPECT_TRUE(r.frameHasDepth());
  // The pass stays installed but reports nothing to draw. The depth buffer must go on the next
  // frame for that reason alone, not because the pass was removed.
  scene.draws = false;
  const auto rgb = frame(list);
  r.setScenePass(nullptr);
  EXPECT_FALSE(r.frameHasDepth());
  EXPECT_EQ(at(rgb, 10, 10), (std::array<int, 3>{255, 0, 0}));
}

TEST_F(HeadlessRender, StreamTexturesShowTheirLatestFrameUpright) {
  Renderer& r = graphics_->renderer();
  const StreamTextureId video = r.createStreamTexture();
  // 1x2: a white row over a red row.
  const std::uint8_t frame1[] = {255, 255, 255, 255, 255, 0, 0, 255};
  // Four bytes a pixel, top row first, so the first four bytes are the white row. Stretched over
  // the frame the rows meet at y = 40, and the probes at 75 and 5 keep well away from that seam.
  r.updateStreamTexture(video, {1, 2}, frame1);
  DrawList list;
  // No frame and serial 0: the pixels are those given through updateStreamTexture, and the list
  // only names the texture.
  list.add(streamQuad({{0, 0}, {120, 80}}, {video, nullptr, 0}));
  auto rgb = frame(list);
  EXPECT_EQ(at(rgb, 60, 75), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(at(rgb, 60, 5), (std::array<int, 3>{255, 0, 0}));
  const std::uint8_t frame2[] = {0, 0, 255, 255, 0, 0, 255, 255};
  // The list is not rebuilt. It refers to the texture by id, so drawing it again shows the new
  // pixels.
  r.updateStreamTexture(video, {1, 2}, frame2);
  rgb = frame(list);
  EXPECT_EQ(at(rgb, 60, 75), (std::array<int, 3>{0, 0, 255}));
  // The list still names the released id; such a quad draws nothing and leaves the clear colour.
  r.releaseStreamTexture(video);
  rgb = frame(list);
  EXPECT_EQ(at(rgb, 60, 75), (std::array<int, 3>{0, 0, 0}));
}

// Colour quads and textured ones take different programs and a draw call each run; what is drawn
// later still lands on top, a colour quad after a textured one is not tinted by it, and what
// follows an opaque colour quad is blended again.
TEST_F(HeadlessRender, SolidAndTexturedQuadsInterleavedDrawInListOrder) {
  Renderer& r = graphics_->renderer();
  const StreamTextureId blue = r.createStreamTexture(), white = r.createStreamTexture();
  const std::uint8_t bluePixel[] = {0, 0, 255, 255}, whitePixel[] = {255, 255, 255, 255};
  r.updateStreamTexture(blue, {1, 1}, bluePixel);
  r.updateStreamTexture(white, {1, 1}, whitePixel);
  DrawList list;
  // Each later quad is narrower than the one below it, so every layer keeps a visible strip: red
  // at x = 10, blue at 30, green at 45, half-clear yellow over green at 52 and blue again at 60.
  list.add(solid({{0, 0}, {120, 80}}, {1, 0, 0, 1}));
  list.add(streamQuad({{20, 0}, {100, 80}}, {blue, nullptr, 0}));
  list.add(solid({{40, 0}, {80, 80}}, {0, 1, 0, 1}));
  // Blended again after the opaque green.
  list.add(streamQuad({{50, 0}, {70, 80}}, {white, nullptr, 0}, {1, 1, 0, 0.5f}));
  list.add(streamQuad({{55, 0}, {65, 80}}, {blue, nullptr, 0}));
  const auto rgb = frame(list);
  EXPECT_EQ(at(rgb, 10, 40), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(at(rgb, 30, 40), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(at(rgb, 45, 40), (std::array<int, 3>{0, 255, 0}));
  // Yellow at half alpha over green: red is half of 255, green stays 255 from both layers, and
  // blue stays 0. An unblended quad would give red 255.
  EXPECT_NEAR(at(rgb, 52, 40)[0], 128, 1);
  EXPECT_EQ(at(rgb, 52, 40)[1], 255);
  EXPECT_EQ(at(rgb, 52, 40)[2], 0);
  EXPECT_EQ(at(rgb, 60, 40), (std::array<int, 3>{0, 0, 255}));
  // None can be joined: the kind of quad changes between the first four, and the fourth and fifth
  // use different textures.
  EXPECT_EQ(r.stats().drawCalls, 5u);
  r.releaseStreamTexture(blue);
  r.releaseStreamTexture(white);
}

TEST_F(HeadlessRender, AStreamWhoseFramesComeWithTheListShowsEachNewOneAndGoesWhenNotDrawn) {
  // An id made without the renderer. The texture behind it is made when a list first brings a
  // frame for it, so there is no create or release call in this test.
  const StreamTextureId video = engine::newStreamTextureId();
  auto picture = std::make_shared<StreamFrame>();
  picture->width = 1;
  picture->height = 2;
  picture->rgba = {255, 255, 255, 255, 255, 0, 0, 255};  // a white row over a red row
  const Rect whole{{0, 0}, {120, 80}};
  DrawList list;
  list.add(streamQuad(whole, {video, picture, 1}));
  auto rgb = frame(list);
  EXPECT_EQ(at(rgb, 60, 75), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(at(rgb, 60, 5), (std::array<int, 3>{255, 0, 0}));
  // Changes the pixels of the frame the list already shares, but the serial in the list stays 1.
  // The serial decides about uploading, so the old picture must stay.
  picture->rgba = {0, 0, 255, 255, 0, 0, 255, 255};
  rgb = frame(list);
  EXPECT_EQ(at(rgb, 60, 75), (std::array<int, 3>{255, 255, 255})) << "the same serial: the same upload";
  DrawList next;
  // The same frame object under serial 2 is uploaded, and the blue pixels written above now show.
  next.add(streamQuad(whole, {video, picture, 2}));
  rgb = frame(next);
  EXPECT_EQ(at(rgb, 60, 75), (std::array<int, 3>{0, 0, 255}));
  frame(DrawList{});  // not drawn: its texture goes
  DrawList again;
  // The empty frame brings nothing to upload, so a texture kept from before would still show blue
  // here. Black proves that the frame without the quad let it go.
  again.add(streamQuad(whole, {video, std::make_shared<StreamFrame>(), 3}));
  rgb = frame(again);
  EXPECT_EQ(at(rgb, 60, 75), (std::array<int, 3>{0, 0, 0})) << "gone, and a frame without pixels draws nothing";
}

TEST_F(HeadlessRender, QuadsOutsideTheFrameOrTheirClipCostNothing) {
  DrawList list;
  // Three reasons to be culled: wholly outside the 120x80 frame, a clip that does not overlap the
  // quad, and a corner that is not a number. Each counts once and none reaches a draw call.
  list.add(solid({{200, 200}, {300, 300}}, kWhite));
  QuadCommand clipped = solid({{0, 0}, {50, 50}}, kWhite);
  clipped.clip = Rect{{60, 60}, {70, 70}};
  list.add(clipped);
  QuadCommand broken = solid({{0, 0}, {50, 50}}, kWhite);
  broken.corners[2].x = std::nanf("");
  list.add(broken);
  frame(list);
  EXPECT_EQ(graphics_->renderer().stats().culled, 3u);
  EXPECT_EQ(graphics_->renderer().stats().drawCalls, 0u);
}

TEST_F(HeadlessRender, ScreenshotsOfTheSameFrameAreTheSameBytes) {
  DrawList list;
  list.add(solid({{10, 10}, {70, 50}}, {0.2f, 0.6f, 0.9f, 1}));
  list.add(line(*graphics_, "Grüße", {18, {1, 1, 0, 1}, false, true}, {{10, 40}, {110, 70}}));
  const fixtures::TempFolder folder;  // of this process alone: other runs of the suite may be shooting too
  const std::filesystem::path& dir = folder.path();
  // Renders anew for each shot, so the comparison covers drawing as well as PNG encoding. The file
  // is opened as binary to keep its bytes unchanged on platforms that translate line ends.
  auto shoot = [&](const char* name) {
    graphics_->renderer().render(list, size_);
    std::string error;
    EXPECT_TRUE(graphics_->screenshot(dir / name, error)) << error;
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string first = shoot("a.png"), second = shoot("b.png");
  EXPECT_GT(first.size(), 100u);
  // A PNG file starts with one non-text byte followed by these three letters.
  EXPECT_EQ(first.substr(1, 3), "PNG");
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace engine::backend

namespace engine::backend {
namespace {

// The same drawing on desktop OpenGL 3.3 core, the fallback where no ES driver is there.
TEST(DesktopGl, DrawsTheSameQuads) {
  // Override priority makes the hint win over a video driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  ContextOptions options;
  options.size = {40, 40};
  options.visible = false;
  options.desktopGlFirst = true;
  std::unique_ptr<GlContext> context;
  try {
    context = GlContext::create(options);
  } catch (const BackendError& e) {
    GTEST_SKIP() << e.what();
  }
  // desktopGlFirst only sets which kind is tried first. Creation may succeed with another flavour,
  // and then there is nothing to test here.
  if (context->flavour() != GlFlavour::Core33) GTEST_SKIP() << "no desktop GL here";
  ResourceStore store;
  {
    // The fonts and pictures are moved into the renderer, which then owns them. The block ends the
    // renderer before the store and the GL context it was made from.
    EarlyParts parts = EarlyParts::open(store, {}, options.size);
    Renderer renderer(context->gl(), context->flavour(), std::move(parts.fonts), std::move(parts.pictures));
    DrawList list;
    list.add(solid({{0, 0}, {20, 40}}, {1, 0, 0, 1}));
    renderer.render(list, {40, 40});
    PixelSize size;
    const auto rgb = renderer.readFrame(size);
    ASSERT_EQ(size, (PixelSize{40, 40}));
    // Row 20 of a 40 pixel wide frame, at x = 5 and x = 30, so bytes 2415 and 2490: the red
    // channel on either side of the quad's edge at 20. The quad is full height, so the row
    // direction does not matter.
    const std::size_t left = (20 * 40 + 5) * 3, right = (20 * 40 + 30) * 3;
    EXPECT_EQ(rgb[left], 255);
    EXPECT_EQ(rgb[right], 0);
  }
}

}  // namespace
}  // namespace engine::backend
