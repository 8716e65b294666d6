/*
 * Checks how a header title is fitted between the slots of its bar, from plain arithmetic up to
 * the running app. The first table uses a measurer with round numbers, the second the real
 * interface font, and the last test the component on a header. Together they show the order in
 * which room is found: centred at full size, then all the room between the used slots, then a
 * smaller size down to a limit, then an ellipsis.
 */
#include "navigation/TitleFit.h"

#include <gtest/gtest.h>

#include <memory>

#include "../screens/ScreensApp.h"
#include "platform/backend/text/FontLibrary.h"
#include "platform/backend/text/FontTextMeasurer.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace {

using navigation::BarSpan;
using navigation::HeaderRoom;

// A title starts at size 52 and may shrink to kSmallest; beyond that it is cut.
const engine::TextStyle kTitle{52, {1, 1, 1, 1}, false, false};
constexpr float kSmallest = 38;
// The header of the app's stages: 1080 wide, Back at 20 to 160, Home at 920 to 1060.
constexpr BarSpan kBack{20, 160}, kHome{920, 1060};

// The 20 is the gap kept beside a used slot and the 48 the margin at a bar end without one. With
// both slots the room runs from 160 + 20 = 180 to 920 - 20 = 900; with none it runs from 48 to
// 1080 - 48 = 1032.
HeaderRoom header(std::vector<BarSpan> slots) { return {1080, 180, std::move(slots), 20, 48}; }

TEST(TitleFit, ATitleStaysCentredWhileItFitsThereElseTakesTheRoomBetweenTheUsedSlots) {
  const engine::SimpleTextMeasurer measurer;  // a code point 26 wide at 52, 19 at 38
  // The centre of the bar is 540. With Back alone the room is 180 to 1032, but the centred part of
  // it is 180 to 900. "Lipograd" needs 8 * 26 = 208 and stays there, while the long title needs
  // 780, more than 720, and takes the full 852.
  const struct {
    const char* title;
    std::vector<BarSpan> slots;
    BarSpan span;
    float size;
  } cases[] = {
      {"Lipograd", {kBack, kHome}, {180, 900}, 52},
      {"Lipograd", {kBack}, {180, 900}, 52},  // centred on the bar, though the room is wider
      {"Lipograd", {}, {48, 1032}, 52},
      // 30 code points: 780 wide at 52, more than the 720 between two slots.
      {"A walk along the old town wall", {kBack, kHome}, {180, 900}, 48},
      {"A walk along the old town wall", {kHome}, {48, 900}, 52},
      {"A walk along the old town wall", {kBack}, {180, 1032}, 52},
  };
  for (const auto& c : cases) {
    // Between two slots the long title has to shrink: a code point is half the size wide, so at 48
    // it takes 30 * 24 = 720, exactly the room there is.
    const auto fitted = navigation::fitHeaderTitle(c.title, true, kTitle, kSmallest, header(c.slots), measurer);
    EXPECT_EQ(fitted.span, c.span) << c.title << ", " << c.slots.size() << " slots";
    EXPECT_EQ(fitted.text.fontSize, c.size) << c.title << ", " << c.slots.size() << " slots";
    EXPECT_EQ(fitted.text.text, c.title);
  }
  // The room would start at 160 + 20 = 180 and end at 200 - 48 = 152, so it is empty and the text
  // is dropped rather than drawn over the slot.
  const auto none =
      navigation::fitHeaderTitle("Town", true, kTitle, kSmallest, {200, 180, {{20, 160}}, 20, 48}, measurer);
  EXPECT_EQ(none.text.text, "") << "no room at all between the slots";
}

// Titles of the languages the interface font covers, with the font itself.
TEST(TitleFit, TitlesInTheInterfaceFontShrinkThenEndInAnEllipsisInsideTheirRoom) {
  const auto fonts = engine::backend::FontLibrary::open(engine::backend::FontLibrary::defaultFolders({}));
  const engine::backend::FontTextMeasurer measurer(*fonts);
  // A cut title has also shrunk, because the ellipsis comes only when the smallest size is still
  // too wide. The second title shows the step between: smaller, but whole.
  const struct {
    const char* title;
    bool shrinks;
    bool cut;
  } cases[] = {
      {"Lipograd", false, false},
      {"Sehensw\xC3\xBCrdigkeiten der Altstadt", true, false},
      {"Donaudampfschifffahrtsgesellschaftskapit\xC3\xA4nsm\xC3\xBCtze", true, true},  // one long word
      {"\xD0\x97\xD0\xB0\xD0\xBD\xD0\xB8\xD0\xBC\xD1\x99\xD0\xB8\xD0\xB2\xD0\xBE\xD1\x81\xD1\x82\xD0\xB8 "
       "\xD0\xB3\xD1\x80\xD0\xB0\xD0\xB4\xD0\xB0",  // Serbian Cyrillic, "Znamenitosti grada"
       false, false},
      {"\xD7\x94\xD7\xA2\xD7\x99\xD7\xA8 \xD7\x94\xD7\xA2\xD7\xAA\xD7\x99\xD7\xA7\xD7\x94 \xD7\x95\xD7\x94\xD7\x97"
       "\xD7\x95\xD7\x9E\xD7\x95\xD7\xAA \xD7\xA9\xD7\x9C\xD7\x94 \xD7\x9C\xD7\x90\xD7\x95\xD7\xA8\xD7\x9A "
       "\xD7\x94\xD7\xA0\xD7\x94\xD7\xA8 \xD7\x94\xD7\x92\xD7\x93\xD7\x95\xD7\x9C",  // Hebrew, right to left
       true, true},
      {"\xCE\x97 \xCF\x80\xCE\xB1\xCE\xBB\xCE\xB9\xCE\xAC \xCF\x80\xCF\x8C\xCE\xBB\xCE\xB7 \xCE\xBA\xCE\xB1\xCE\xB9 "
       "\xCF\x84\xCE\xB1 \xCF\x84\xCE\xB5\xCE\xAF\xCF\x87\xCE\xB7 \xCF\x84\xCE\xB7\xCF\x82 \xCE\xBA\xCE\xB1\xCE\xB9 "
       "\xCE\xBF\xCE\xB9 \xCF\x80\xCF\x8D\xCE\xBB\xCE\xB5\xCF\x82 \xCF\x84\xCE\xB7\xCF\x82",  // Greek
       true, true},
  };
  for (const auto& c : cases) {
    const auto fitted = navigation::fitHeaderTitle(c.title, true, kTitle, kSmallest, header({kBack, kHome}), measurer);
    const std::string& shows = fitted.text.text;
    EXPECT_EQ(fitted.text.fontSize < 52, c.shrinks) << c.title;
    EXPECT_GE(fitted.text.fontSize, kSmallest) << c.title;
    EXPECT_EQ(fitted.text.ellipsized, c.cut) << c.title;
    // The ellipsis is one character of three bytes in UTF-8, which is why three bytes are taken
    // off below before the rest is compared with the start of the title.
    EXPECT_EQ(shows.ends_with("\xE2\x80\xA6"), c.cut) << shows;
    if (c.cut) {
      EXPECT_EQ(std::string(c.title).find(shows.substr(0, shows.size() - 3)), 0u) << shows;
    }
    // Measures the shown text again at the chosen size, so the result is checked against the font
    // and not against what the fitting reports. The half unit allows for rounding.
    const float width = measurer.width(shows, {fitted.text.fontSize, kTitle.color, false, false});
    EXPECT_LE(width, fitted.span.to - fitted.span.from + 0.5f) << shows;
    EXPECT_GE(fitted.span.from, kBack.to + 20) << shows;
    EXPECT_LE(fitted.span.to, kHome.from - 20) << shows;
  }
}

TEST(TitleFit, TheBarShowsALongTitleFittedBetweenItsShownSlotsAndKeepsTheTitleGiven) {
  screenstest::ScreensApp app("list", "list-long-title");
  const engine::Rect bar = app.at("header").worldRect(), home = app.at("header/1").worldRect();
  engine::DisplayObject& title = app.at("header/2");
  const engine::Rect box = title.worldRect();
  auto& label = title.get<engine::Text>();
  // These 58 characters take 58 * 19 = 1102 units even at size 38, while the room from 48 to 900
  // is 852, so the title must be cut.
  const std::string given = "Every walk along the old town walls and gates of the river";
  // The component remembers the whole title while the label holds the shortened one; a later fit
  // would otherwise start from text already cut.
  EXPECT_EQ(title.get<navigation::TitleFit>().title(), given);
  EXPECT_EQ(label.fontSize, kSmallest);
  EXPECT_TRUE(label.text.ends_with("\xE2\x80\xA6")) << label.text;
  EXPECT_EQ(given.find(label.text.substr(0, label.text.size() - 3)), 0u) << label.text;
  // World rectangles are in screen units, so the header's lengths of 48 and 20 are scaled by this
  // before they are compared.
  const float unit = bar.size().x / 1080;  // the canvas's scale
  EXPECT_NEAR(box.min.x, bar.min.x + 48 * unit, 0.5f) << "the hidden Back slot leaves its room to the title";
  EXPECT_NEAR(box.max.x, home.min.x - 20 * unit, 0.5f);
  const engine::SimpleTextMeasurer measurer;
  EXPECT_LE(measurer.width(label.text, label.baseStyle()) * unit, box.size().x + 0.5f);
  // A title given later is fitted again, from what it was given.
  label.setText("Walls");
  // The new title is fitted in this frame. Five letters at 26 are 130 units, so the full size
  // comes back.
  app.run("frames 1");
  EXPECT_EQ(label.text, "Walls");
  EXPECT_EQ(label.fontSize, 52);
}

}  // namespace
