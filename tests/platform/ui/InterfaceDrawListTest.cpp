// What the interface describes for drawing: the visuals' commands, their order, corners and clips.
#include "platform/ui/InterfaceDrawList.h"

#include <gtest/gtest.h>

#include "UiWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

namespace {

using engine::Color;
using engine::Corners;
using engine::DisplayObject;
using engine::DrawList;
using engine::QuadCommand;
using engine::TextCommand;
using uitest::box;

// A screen of 120 by 80 whose root fills it without a canvas, so that local units and pixels
// agree. The tests call described() and then read single commands through quad and label, which
// look at the list of the latest call.
class InterfaceDrawList : public ::testing::Test {
 protected:
  InterfaceDrawList() : w({120, 80}) {
    screen = &w.world.createRoot("Screen");
    // Anchored to both corners with no extra size, the root takes on the size of the screen.
    screen->addRect({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  }

  const DrawList& described() {
    // Collecting adds to the list, so the commands of an earlier call have to go first. References
    // taken from quad or label do not survive this.
    list.clear();
    w.ui.collect(w.world, list);
    return list;
  }
  // A missing index or a command of the other kind throws and fails the test, where an unchecked
  // read would be undefined.
  const QuadCommand& quad(std::size_t i) { return std::get<QuadCommand>(list.commands().at(i)); }
  const TextCommand& label(std::size_t i) { return std::get<TextCommand>(list.commands().at(i)); }

  uitest::UiWorld w;
  DisplayObject* screen = nullptr;
  DrawList list;
};

TEST_F(InterfaceDrawList, VisualsDescribeThemselvesInFindOrder) {
  box(*screen, "Back", {0, 0}, {120, 80}).add<engine::Image>().color = {0, 0, 1, 1};
  auto& picture = box(*screen, "Picture", {10, 10}, {40, 30}).add<engine::Image>();
  picture.picture = "ui/Audio";
  picture.preserveAspect = true;
  box(*screen, "Label", {60, 40}, {60, 40}).add<engine::Text>().text = "Ž";
  // From here on come the visuals that draw nothing: full transparency, no text, no picture where
  // one is required, and an inactive object with its child. Of eight visuals, three commands
  // remain.
  box(*screen, "Unseen", {0, 0}, {10, 10}).add<engine::Image>().color = {1, 1, 1, 0};
  box(*screen, "Empty", {0, 0}, {10, 10}).add<engine::Text>();
  auto& icon = box(*screen, "Icon", {0, 0}, {10, 10}).add<engine::Image>();
  icon.hideWithoutPicture = true;
  DisplayObject& hidden = box(*screen, "Hidden", {0, 0}, {120, 80});
  hidden.add<engine::Image>();
  box(hidden, "UnderHidden", {0, 0}, {1, 1}).add<engine::Image>();
  hidden.setActive(false);

  ASSERT_EQ(described().size(), 3u);
  EXPECT_EQ(quad(0).color, (Color{0, 0, 1, 1}));
  // No picture set means a plain coloured quad.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(quad(0).texture));
  EXPECT_EQ(std::get<engine::PictureSource>(quad(1).texture).path, "ui/Audio");
  EXPECT_EQ(quad(1).fit, engine::PictureFit::PreserveAspect);
  // The corners are those of the whole box, 10 + 40 and 10 + 30; keeping the aspect is passed on
  // as the fit and does not shrink them here.
  EXPECT_EQ(quad(1).corners, engine::cornersOf({{10, 10}, {50, 40}}));
  EXPECT_EQ(label(2).corners, engine::cornersOf({{60, 40}, {120, 80}}));
  EXPECT_FALSE(quad(0).clip);
}

TEST_F(InterfaceDrawList, AMaskClipsItsChildrenAndMayHideItsOwnImageWhateverTheOrder) {
  DisplayObject& outer = box(*screen, "Outer", {0, 0}, {60, 80});
  outer.add<engine::Mask>();
  // Reaches from x = 20 to 100 and y = 20 to 40, while the outer mask ends at x = 60; what both
  // let through is 20 to 60 by 20 to 40.
  DisplayObject& viewport = box(outer, "Viewport", {20, 20}, {80, 20});
  viewport.add<engine::Mask>().showMaskGraphic = false;  // before its image: still hides it
  viewport.add<engine::Image>();
  // Larger than both masks, so its clip is theirs alone. It is the one command while the
  // viewport's image is hidden.
  box(viewport, "Content", {-20, -20}, {120, 80}).add<engine::Image>();

  ASSERT_EQ(described().size(), 1u);
  EXPECT_EQ(quad(0).clip, (engine::Rect{{20, 20}, {60, 40}})) << "both masks narrow the clip";
  viewport.get<engine::Mask>().showMaskGraphic = true;
  // The viewport's image now comes first, before the content, so quad(0) is a different visual
  // than above.
  ASSERT_EQ(described().size(), 2u);
  EXPECT_EQ(quad(0).clip, (engine::Rect{{0, 0}, {60, 80}})) << "a mask's own image is clipped by the masks above";
}

TEST_F(InterfaceDrawList, ARotatedScaledObjectIsDescribedOnItsWorldCorners) {
  DisplayObject& turned = box(*screen, "Turned", {50, 30}, {20, 10});
  turned.add<engine::Image>();
  // With the pivot in the middle, the anchored position below is the centre that the turn and the
  // scale leave in place.
  turned.rect().pivot = {0.5f, 0.5f};
  turned.rect().anchoredPosition = {60, 40};
  turned.setLocalEulerAngles({0, 0, 90});
  turned.setLocalScale({2, 2, 1});
  ASSERT_EQ(described().size(), 1u);
  // 20x10 turned a quarter left and doubled: 20 wide, 40 tall about (60, 40).
  const Corners& c = quad(0).corners;
  // The lower-left corner lies at (-10, -5) from the centre, (-20, -10) when doubled and (10, -20)
  // after the quarter turn: (70, 20). The opposite corner c[2] mirrors it at (50, 60).
  EXPECT_NEAR(c[0].x, 70, 1e-4f);
  EXPECT_NEAR(c[0].y, 20, 1e-4f);
  EXPECT_NEAR(c[2].x, 50, 1e-4f);
  EXPECT_NEAR(c[2].y, 60, 1e-4f);
}

TEST_F(InterfaceDrawList, ALabelKeepsItsBlockUntilTextStyleOrBoxChange) {
  DisplayObject& o = box(*screen, "Label", {0, 0}, {120, 80});
  auto& text = o.add<engine::Text>();
  text.text = "one two three four";
  text.fontSize = 20;
  text.alignment = engine::TextAnchor::LowerCenter;
  described();
  // Taken out of the command, as the next described() clears the list it stands in.
  const auto first = label(0).block;
  EXPECT_EQ(first->box, engine::Vector2(120, 80));
  // The alignment is given as fractions of the box, with y counted from the top, so the lower edge
  // is 1.
  EXPECT_EQ(first->alignment, engine::Vector2(0.5f, 1.0f));
  EXPECT_EQ(first->lines.size(), text.lines(120, w.ui.textMeasurer()).size()) << "broken as layout measures it";
  described();
  // Compared by identity and not by content: an unchanged label must not be broken into lines
  // again.
  EXPECT_EQ(label(0).block, first);

  // The plus turns each lambda into a plain function pointer; without it the five would have
  // different types and could not share one list.
  const auto changes = {+[](engine::Text& t, DisplayObject&) { t.text = "other"; },
                        +[](engine::Text& t, DisplayObject&) { t.color = {1, 0, 0, 1}; },
                        +[](engine::Text& t, DisplayObject&) { t.alignment = engine::TextAnchor::UpperLeft; },
                        +[](engine::Text& t, DisplayObject&) { t.wrap = false; },
                        +[](engine::Text&, DisplayObject& d) { d.rect().sizeDelta = {100, 80}; }};
  for (auto change : changes) {
    // The changes add up, so each is compared with the block just before it and not with the
    // first.
    const auto before = label(0).block;
    change(text, o);
    described();
    EXPECT_NE(label(0).block, before);
  }
}

}  // namespace
