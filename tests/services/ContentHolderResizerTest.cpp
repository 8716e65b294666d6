/*
 * Checks how ContentHolderResizer sets a holder's height from the sum of its children's heights
 * during its first ten frame ticks. The tests load a small stage with a known sum of 900, run
 * frames by hand, and read the holder's height and the log lines. The expected height is (sum -
 * menupad + 2 * padding) / divider. A divider of zero is tried both in code and in a stage file,
 * where it is refused in different ways.
 */
#include "services/ContentHolderResizer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TestWorld.h"
#include "app/Registration.h"
#include "platform/io/DataFileError.h"

namespace {

// A holder of three children 400, 300 and 200 high (the middle one inactive: it counts all the
// same) in a vertical scroll view, scrolled away from the start.
std::string stage(const std::string& resizer, const std::string& view = "<ScrollRect content=\"View/Holder\" horizontal=\"false\"/>") {
  // The resizer goes into the holder and the view into its parent; an empty string leaves that
  // component out. The holder's own height of 540 differs from the results in the tests, so an
  // unchanged height can be told apart.
  return R"(<stage><object name="Canvas" rect="true" anchors="stretch" size="0 0">
    <object name="View" anchors="stretch" size="0 0">)" + view + R"(
      <object name="Holder" anchors="top" pivot="0.5 1" position="0 300" size="0 540">)" + resizer + R"(
        <object name="Text" size="120.5 400"/>
        <object name="Picture" size="540 300" active="false"/>
        <object name="Footer" size="540 200"/>
      </object>
    </object>
  </object></stage>)";
}

class Resizer : public ::testing::Test {
 protected:
  // The component names must be registered before a stage that uses them is loaded.
  void SetUp() override { guide::registerComponents(); }
  engine::DisplayObject& holder() { return t.world.require("Holder"); }
  float height() { return holder().rect().sizeDelta.y; }
  // Counts lines that match exactly, so "Suma: 900" does not count a longer line that contains it.
  std::size_t count(const std::string& line) {
    const auto& all = enginetest::logLines();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), line));
  }
  enginetest::TestWorld t;
};

}  // namespace

TEST_F(Resizer, FitsTheChildrenOnItsFirstFrameTick) {
  const struct {
    const char* fields;
    float height;
  } cases[] = {
      {"", 720},                                 // 900 - 200 + 2 * 10
      {"divider=\"2\"", 360},                    // halved
      {"padding=\"0\" menupad=\"0\"", 900},      // the children alone
      {"menupad=\"100\" divider=\"-4\"", -205},  // (900 - 100 + 20) / -4: the formula as it stands
  };
  for (const auto& c : cases) {
    t.loadStage("s", stage(std::string("<ContentHolderResizer ") + c.fields + "/>"));
    EXPECT_EQ(height(), 540) << "nothing before the first frame tick: " << c.fields;
    t.frames();
    EXPECT_FLOAT_EQ(height(), c.height) << c.fields;
  }
}

TEST_F(Resizer, LogsInTheGeneralNumberFormAndScrollsBackToTheStart) {
  t.loadStage("s", stage("<ContentHolderResizer/>"));
  // Drops the lines of the loading, since the whole log is compared, order included.
  engine::Log::instance().clear();
  t.frames();
  const std::vector<std::string> expected{"Text > 120.5x400", "Picture > 540x300", "Footer > 540x200",
                                          "Suma: 900",        "Stari: 540",        "Novi: 720"};
  EXPECT_EQ(enginetest::logLines(), expected);
  EXPECT_FLOAT_EQ(holder().rect().anchoredPosition.y, 0) << "the top of the holder at the top of the view";
}

TEST_F(Resizer, ResizesOnTenFrameTicksAndNeverAfter) {
  t.loadStage("s", stage("<ContentHolderResizer/>"));
  engine::DisplayObject& footer = holder().child(2);
  t.frames(4);
  // The sum goes from 900 to 900 - 200 + 500 = 1200, so the height becomes 1200 - 200 + 20 = 1020.
  // The sum is taken anew on each tick: four log 900 and six log 1200.
  footer.rect().sizeDelta.y = 500;  // grows while the holder still follows
  t.frames(6);
  EXPECT_FLOAT_EQ(height(), 1020);
  // If the resizer still followed, the sum would be 1500 and the height 1320.
  footer.rect().sizeDelta.y = 800;  // after the tenth tick
  t.frames(30);
  EXPECT_FLOAT_EQ(height(), 1020);
  EXPECT_EQ(count("Suma: 900"), 4u);
  EXPECT_EQ(count("Suma: 1200"), 6u);
}

TEST_F(Resizer, ADividerOfZeroKeepsTheHeightWithOneLineNamingTheHolder) {
  t.loadStage("s", stage(""));
  auto& resizer = holder().add<ContentHolderResizer>();
  // Set on the component itself, as a stage with this value does not get past parsing; see the
  // next test.
  resizer.divider = 0;
  engine::Log::instance().clear();
  // Two frames more than the resizer works, so a line logged per tick would show up as ten. The
  // refused ticks still count as resizes made.
  t.frames(12);
  EXPECT_EQ(height(), 540);
  EXPECT_EQ(enginetest::logLines(),
            std::vector<std::string>{"ContentHolderResizer on 'Holder': divider 0 is refused, the height stays 540"});
  EXPECT_EQ(resizer.resizesMade(), ContentHolderResizer::kResizes);
}

TEST_F(Resizer, AStageThatSetsDividerZeroIsRefusedWithItsPlace) {
  try {
    t.assets.parse("<stage>\n<object rect='true'>\n  <ContentHolderResizer divider='0'/></object></stage>",
                   "stages/s.stage", false);
    FAIL() << "accepted";
  } catch (const engine::DataFileError& e) {
    EXPECT_STREQ(e.what(),
                 "stages/s.stage:3:3: field 'divider' of ContentHolderResizer must be a int other than 0, not '0'");
  }
}

TEST_F(Resizer, WithoutAScrollViewItStillResizesAndStopsAfterTenTicks) {
  t.loadStage("s", stage("<ContentHolderResizer/>", ""));
  engine::Log::instance().clear();
  t.frames(20);
  EXPECT_FLOAT_EQ(height(), 720);
  const auto& all = enginetest::logLines();
  const auto failures = std::count_if(all.begin(), all.end(), [](const std::string& l) {
    return l.find("no scroll view on 'Holder' or above it") != std::string::npos;
  });
  // Each of the ten ticks reports the missing view after all, and the ten later frames add no
  // line.
  EXPECT_EQ(failures, 10);
}
