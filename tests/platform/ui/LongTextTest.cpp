// A text far longer than the screen: laid out once while nothing changes, and only the lines
// that show are handed on for drawing.
#include <gtest/gtest.h>

#include <string>

#include "UiWorld.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

namespace {

using engine::DisplayObject;
using engine::TextCommand;

// Counts what layout and line breaking ask of the font.
struct CountingMeasurer : engine::SimpleTextMeasurer {
  mutable int widths = 0;
  float width(std::string_view utf8, const engine::TextStyle& style) const override {
    ++widths;
    return SimpleTextMeasurer::width(utf8, style);
  }
};

constexpr int kLines = 5000;
constexpr float kLineHeight = 24;  // font size 20 with the simple measurer

class LongText : public ::testing::Test {
 protected:
  LongText() : w({400, 300}) {
    w.ui.setTextMeasurer(&measurer);
    DisplayObject& screen = w.world.createRoot("Screen");
    screen.addRect({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    DisplayObject& viewport = uitest::filling(screen, "Viewport");
    viewport.add<engine::Mask>();
    content = &viewport.addChild("Content");
    content->rect() = engine::RectTransform{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}};
    content->add<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
    label = &content->add<engine::Text>();
    label->fontSize = 20;
    std::string text;
    for (int i = 0; i < kLines; ++i) text += "line " + std::to_string(i) + "\n";
    text.pop_back();
    label->text = text;
  }

  const TextCommand& drawn() {
    list.clear();
    w.ui.collect(w.world, list);
    EXPECT_EQ(list.size(), 1u);
    return std::get<TextCommand>(list.commands().at(0));
  }
  // Scrolls the content so that this line is the first at the top of the screen.
  void scrollTo(int line) { content->rect().anchoredPosition.y = static_cast<float>(line) * kLineHeight; }

  CountingMeasurer measurer;
  uitest::UiWorld w;
  DisplayObject* content = nullptr;
  engine::Text* label = nullptr;
  engine::DrawList list;
};

TEST_F(LongText, IsLaidOutOnceAndNotAgainWhileNothingChanges) {
  w.frames(2);
  EXPECT_EQ(content->localRect().size().y, kLines * kLineHeight);
  EXPECT_EQ(label->layouts(), 1u) << "the height layout asks for and the drawn lines are one breaking";
  const auto first = drawn().block;
  const int asked = measurer.widths;
  w.frames(30);
  EXPECT_EQ(measurer.widths, asked) << "idle frames measure nothing";
  EXPECT_EQ(label->layouts(), 1u);
  EXPECT_EQ(drawn().block, first) << "the same lines go to the backend, placed once";

  label->text = "short now";
  w.frames(3);
  EXPECT_EQ(label->layouts(), 2u) << "a change is laid out once";
  EXPECT_EQ(content->localRect().size().y, kLineHeight);
}

TEST_F(LongText, OnlyTheLinesOnScreenAreHandedOnWhereTheyWouldBe) {
  w.frames(2);
  const float screenTop = 300;
  for (int top : {0, 7, 2500, kLines - 5}) {
    scrollTo(top);
    w.frame();
    const TextCommand& t = drawn();
    const auto& lines = t.block->lines;
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), 3 * engine::Text::kLinesDrawnWhole) << "a screenful and its chunks, not " << kLines;
    // The part starts at a chunk's first line, and its box's top is where that line's top is.
    const std::string firstShown = lines.front().pieces.at(0).text;
    const int firstLine = std::stoi(firstShown.substr(5));
    EXPECT_EQ(firstLine % static_cast<int>(engine::Text::kLinesDrawnWhole), 0);
    EXPECT_LE(firstLine, top);
    EXPECT_GE(firstLine + static_cast<int>(lines.size()), std::min(kLines, top + 300 / static_cast<int>(kLineHeight)));
    EXPECT_FLOAT_EQ(t.corners[3].y, screenTop + static_cast<float>(top - firstLine) * kLineHeight);
    EXPECT_FLOAT_EQ(t.corners[3].y - t.corners[0].y, static_cast<float>(lines.size()) * kLineHeight);
  }
  scrollTo(2500);
  w.frame();
  const auto part = drawn().block;
  scrollTo(2501);
  w.frame();
  EXPECT_EQ(drawn().block, part) << "scrolling within a chunk keeps the part";
  EXPECT_EQ(label->layouts(), 1u) << "scrolling lays nothing out";
}

}  // namespace
