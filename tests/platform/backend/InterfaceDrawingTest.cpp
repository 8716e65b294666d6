// Interface components drawn through the world's frame, headless: what they describe is what shows.
#include "HeadlessInterface.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

namespace engine::backend {
namespace {

using Rgb = std::array<int, 3>;

// Builds small trees of display objects under the screen root, runs the world for a frame and
// looks at single pixels. Changes to a component show only after the next `world_.frame`, so each
// test sets up, runs a frame and then probes.
class InterfaceDrawing : public HeadlessInterface {
 protected:
  // Nothing follows `open`, so a skip raised inside it needs no check here; the test body is not
  // run.
  void SetUp() override { open(); }

  // A child placed by its lower-left corner and size, in screen pixels.
  DisplayObject& box(DisplayObject& parent, const char* name, Vector2 at, Vector2 size) {
    DisplayObject& o = parent.addChild(name);
    // Both anchors and the pivot sit at the lower-left corner, so `at` is measured from the
    // parent's lower-left and may be negative.
    o.addRect({{0, 0}, {0, 0}, {0, 0}, at, size});
    return o;
  }

  // Reads the whole frame back on each call. It is handy for a few probes, but a loop over many
  // pixels pays for a full read at every one.
  Rgb pixel(int x, int y) {
    PixelSize size;
    const auto rgb = graphics_->renderer().readFrame(size);
    const std::size_t i = ((static_cast<std::size_t>(size.height - 1 - y)) * static_cast<std::size_t>(size.width) +
                           static_cast<std::size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

TEST_F(InterfaceDrawing, ImagesAndLabelsDrawInFindOrderLaterOnTop) {
  box(*screen_, "Back", {0, 0}, {120, 80}).add<Image>().color = {0, 0, 1, 1};
  box(*screen_, "Red", {10, 10}, {40, 30}).add<Image>().color = {1, 0, 0, 1};
  auto& label = box(*screen_, "Label", {60, 40}, {60, 40}).add<Text>();
  label.text = "<b>Ž</b>";
  label.fontSize = 30;
  label.color = {1, 1, 1, 1};
  DisplayObject& hidden = box(*screen_, "Hidden", {0, 0}, {120, 80});
  hidden.add<Image>().color = {0, 1, 0, 1};
  hidden.setActive(false);
  world_.frame(1.0 / 60);

  // Back, Red and Label. The hidden object would cover everything in green if its command were in
  // the list.
  EXPECT_EQ(graphics_->drawSystem().lastList().size(), 3u);
  EXPECT_EQ(pixel(20, 20), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel(5, 5), (Rgb{0, 0, 255}));
  // Counts only pure white, so pixels at the glyph's soft edges are left out.
  int white = 0;
  for (int y = 40; y < 80; ++y)
    for (int x = 60; x < 120; ++x) white += pixel(x, y) == Rgb{255, 255, 255} ? 1 : 0;
  EXPECT_GT(white, 20);
}

TEST_F(InterfaceDrawing, AMaskCutsItsChildrenOffAndCanHideItsOwnGraphic) {
  DisplayObject& masked = box(*screen_, "Viewport", {20, 20}, {40, 20});
  masked.add<Image>().color = {0, 1, 0, 1};
  masked.add<Mask>().showMaskGraphic = false;
  // The offset of -20 undoes the mask's own position, so the content would fill the whole screen.
  // What shows is the mask's area alone, x from 20 to 60 and y from 20 to 40.
  box(masked, "Content", {-20, -20}, {120, 80}).add<Image>().color = {1, 1, 0, 1};
  world_.frame(1.0 / 60);
  EXPECT_EQ(pixel(30, 30), (Rgb{255, 255, 0}));
  EXPECT_EQ(pixel(10, 10), (Rgb{0, 0, 0}));
  EXPECT_EQ(pixel(70, 30), (Rgb{0, 0, 0}));
}

TEST_F(InterfaceDrawing, PicturesKeepTheirAspectWhenAsked) {
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  ASSERT_TRUE(fixtures::writePicture(folder_.path() / "wide.png", 200, 100, red, &green));  // green upper half
  auto& image = box(*screen_, "Picture", {0, 0}, {80, 80}).add<Image>();
  image.picture = "wide";
  // A 2:1 picture in an 80x80 box shrinks to 80x40 and is centred: it spans y from 20 to 60 with
  // its two halves meeting at 40. Without the flag it fills the box, and y = 10 falls in the red
  // half.
  image.preserveAspect = true;
  world_.frame(1.0 / 60);
  EXPECT_EQ(pixel(40, 10), (Rgb{0, 0, 0}));      // below the picture: letterbox
  EXPECT_EQ(pixel(40, 25), (Rgb{255, 0, 0}));    // lower half of the picture
  EXPECT_EQ(pixel(40, 55), (Rgb{0, 255, 0}));    // upper half: the picture is upright
  EXPECT_EQ(pixel(40, 70), (Rgb{0, 0, 0}));
  image.preserveAspect = false;
  world_.frame(1.0 / 60);
  EXPECT_EQ(pixel(40, 10), (Rgb{255, 0, 0}));
}

TEST_F(InterfaceDrawing, ARotatedScaledObjectDrawsOnItsWorldCorners) {
  DisplayObject& turned = box(*screen_, "Turned", {50, 30}, {20, 10});
  turned.add<Image>().color = {1, 1, 1, 1};
  // `box` puts the pivot in a corner. Moving it to the middle makes the turn and the scaling go
  // about the centre, which the next line places at (60, 40).
  turned.rect().pivot = {0.5f, 0.5f};
  turned.rect().anchoredPosition = {60, 40};
  turned.setLocalEulerAngles({0, 0, 90});
  turned.setLocalScale({2, 2, 1});
  world_.frame(1.0 / 60);
  // 20x10 turned upright and doubled: 20 wide, 40 tall about (60, 40).
  EXPECT_EQ(pixel(60, 58), (Rgb{255, 255, 255}));
  EXPECT_EQ(pixel(60, 22), (Rgb{255, 255, 255}));
  // Doubled but not turned, the object would reach from x = 40 to 80 and cover this point; upright
  // it ends at 70.
  EXPECT_EQ(pixel(75, 40), (Rgb{0, 0, 0}));
}

TEST_F(InterfaceDrawing, PlacedLabelsAreLetGoWhenTheyChangeOrGo) {
  DisplayObject& o = box(*screen_, "Label", {0, 0}, {120, 80});
  auto& label = o.add<Text>();
  label.text = "Ђурђевдан";
  world_.frame(1.0 / 60);
  // A second frame with the same text must not place it again, so the count stays at one.
  world_.frame(1.0 / 60);
  EXPECT_EQ(graphics_->renderer().placedTexts().size(), 1u);
  label.text = "Čačak";
  world_.frame(1.0 / 60);
  EXPECT_EQ(graphics_->renderer().placedTexts().size(), 1u) << "the old text's glyphs are let go";
  // An inactive object no longer draws, and the glyphs placed for its label go with it on the next
  // frame.
  o.setActive(false);
  world_.frame(1.0 / 60);
  EXPECT_EQ(graphics_->renderer().placedTexts().size(), 0u);
}

// Lines are broken with the measurer but drawn with the font, so a difference between them would
// let text run past the width it was laid out for.
TEST_F(InterfaceDrawing, TheFontMeasurerAgreesWithTheFont) {
  const TextMeasurer& m = graphics_->textMeasurer();
  engine::TextStyle style;
  style.size = 20;
  EXPECT_FLOAT_EQ(m.width("Čačak", style), graphics_->renderer().fonts().width("Čačak", 20, false, false));
  EXPECT_FLOAT_EQ(m.lineHeight(style), graphics_->renderer().fonts().lineHeight(20));
}

}  // namespace
}  // namespace engine::backend
