#include "services/ScrollSanp.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TestWorld.h"
#include "app/Registration.h"
#include "platform/io/DataFileError.h"
#include "platform/io/ResourceStore.h"

namespace {

// Four cells 260 apart (the second a little further: the spacing is truncated) on a panel that
// moves freely; the marker sits where the first cell is when the panel is at 0. The first cell
// starts smaller than the others.
// Without inertia the scroll view moves the panel only while dragged.
constexpr const char* kAllFields =
    "ScrollPanel='Row/Panel' _center='Row/Marker' _RectPanel='Row' MusicSource='Row' "
    "_Bttn='Panel/0; Panel/1; Panel/2; Panel/3'";
std::string stage(const std::string& sanp = kAllFields, bool inertia = false) {
  return R"(<stage><object name="Canvas" rect="true" anchors="stretch" size="0 0">
    <object name="Row" anchors="top" pivot="0.5 1" size="0 260">
      <ScrollRect content="Row/Panel" vertical="false" movementType="Unrestricted" inertia=")" +
         std::string(inertia ? "true" : "false") + R"(">
        <on event="onValueChanged" target="Row" call="ScrollSanp.Onvaluechange"/>
      </ScrollRect>
      <AudioSource/>
      <ScrollSanp )" + sanp + R"(/>
      <object name="Marker" anchors="center" size="10 10"/>
      <object name="Panel" anchors="center" size="260 200">
        <object name="Cell" anchors="center" position="0 0" size="220 180" scale="0.8 0.8 0.8"><Button/></object>
        <object name="Cell" anchors="center" position="260.7 0" size="220 180"><Button/></object>
        <object name="Cell" anchors="center" position="520 0" size="220 180"><Button/></object>
        <object name="Cell" anchors="center" position="780 0" size="220 180"><Button/></object>
      </object>
    </object>
  </object>
  <object name="Loose" rect="false"/></stage>)";
}

// The sample guide's click, a real sound: a player plays it for its 40 ms.
std::shared_ptr<const engine::AudioClip> sampleClick() {
  guide::registerComponents();  // and with them the decoding
  engine::ResourceStore store;
  store.addRoot(std::string(GUIDE_SOURCE_DIR) + "/content");
  return engine::loadAudioClip(store, "Sounds/click");
}

class Snapping : public ::testing::Test {
 protected:
  void SetUp() override {
    guide::registerComponents();
    load(false);
  }
  void load(bool inertia) {
    t.loadStage("s", stage(kAllFields, inertia));
    sanp().MusicClip = clip;
  }
  ScrollSanp& sanp() { return t.world.require("Row").get<ScrollSanp>(); }
  engine::ScrollRect& view() { return t.world.require("Row").get<engine::ScrollRect>(); }
  engine::AudioSource& source() { return t.world.require("Row").get<engine::AudioSource>(); }
  engine::DisplayObject& cell(std::size_t i) { return t.world.require("Panel").child(i); }
  float scaleOf(std::size_t i) { return cell(i).localScale().x; }
  float& panelX() { return t.world.require("Panel").rect().anchoredPosition.x; }

  // Runs frames; counts the frames in which the given cell grew and those in which the click
  // started (the player is stopped after each frame, so a click shows as playing).
  void run(int frames, std::size_t nearest, int& grew, int& clicks) {
    for (int f = 0; f < frames; ++f) {
      const float before = scaleOf(nearest);
      t.frames();
      if (scaleOf(nearest) > before) ++grew;
      if (source().isPlaying()) ++clicks;
      source().Stop();
    }
  }

  enginetest::TestWorld t;
  std::shared_ptr<const engine::AudioClip> clip = sampleClick();
};

constexpr float kFast = ScrollSanp::kFastSpeed;

}  // namespace

TEST_F(Snapping, BeforeTheFirstTickTakesTheSpacingAndTheClip) {
  t.frames();
  EXPECT_EQ(sanp().bttnDistance, 260) << "|260.7 - 0| truncated";
  EXPECT_EQ(sanp()._distance.size(), 4u);
  EXPECT_EQ(source().clip, clip);
  EXPECT_FALSE(sanp().isEnable);
  EXPECT_EQ(sanp().scale, engine::Vector3(0.1085f, 0.1085f, 0.1085f));
  EXPECT_NE(std::find(enginetest::logLines().begin(), enginetest::logLines().end(), "0"), enginetest::logLines().end())
      << "the nearest cell's index is logged";
}

TEST_F(Snapping, TheNearestCellGrowsAboveOneWithAClickPerStepAndTheOthersShrinkBelowPointEightyFive) {
  int grew = 0, clicks = 0;
  run(60, 0, grew, clicks);
  EXPECT_EQ(grew, 2) << "0.8 -> 0.914 -> 1.029";
  EXPECT_EQ(clicks, grew);
  EXPECT_GT(scaleOf(0), 1.0f);
  EXPECT_LE(scaleOf(0), 1.12f);
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_LT(scaleOf(i), 0.85f) << i;
    EXPECT_GE(scaleOf(i), 0.85f - 0.12f) << i;
  }
  EXPECT_FLOAT_EQ(panelX(), 0);

  // Moved near the third cell: it becomes the nearest, grows with its clicks, and the panel snaps
  // to it; the first cell shrinks.
  panelX() = -500;
  grew = clicks = 0;
  run(180, 2, grew, clicks);
  EXPECT_EQ(sanp().minButtonNum, 2);
  EXPECT_EQ(grew, 3) << "0.769 -> 0.883 -> 0.998 -> 1.113";
  EXPECT_EQ(clicks, grew);
  EXPECT_GT(scaleOf(2), 1.0f);
  EXPECT_LT(scaleOf(0), 0.85f);
  EXPECT_NEAR(panelX(), -520, 0.01);
}

TEST_F(Snapping, ThePanelIsPutBackIntoItsRangeInTheSameTick) {
  t.frames();
  const struct {
    float x;
    bool fast;  // snapping suspended: only the range applies
    float after;
  } cases[] = {{500, false, 0}, {500, true, 0}, {-20000, false, -15000}, {-20000, true, -15000}, {-14000, true, -14000}};
  for (const auto& c : cases) {
    view().setVelocity({c.fast ? 600.0f : 0.0f, 0});
    sanp().Onvaluechange();
    panelX() = c.x;
    t.frames();
    EXPECT_FLOAT_EQ(panelX(), c.after) << c.x << (c.fast ? " fast" : "");
  }
}

TEST_F(Snapping, OnlyAMovementOverTwoHundredFiftyUnitsASecondCountsAsFast) {
  t.frames();
  const struct {
    float velocity;
    bool fast;
  } cases[] = {{300, true}, {-300, true}, {250.5f, true}, {250, false}, {-250, false}, {-100, false}, {0, false}};
  for (const auto& c : cases) {
    view().setVelocity({c.velocity, 0});
    sanp().Onvaluechange();
    EXPECT_TRUE(sanp().isEnable);
    EXPECT_EQ(sanp().isRunning, c.fast) << c.velocity;
  }
}

TEST_F(Snapping, AFlingGlidesUnsnappedUntilTheScrollViewReportsASlowerMovement) {
  const struct {
    float velocity;
    float farthest;  // the panel gets at least this far left (fast) or stays right of it (slow)
    float settles;   // the cell it snaps to in the end
  } cases[] = {
      {-3000, -1300, -780},  // glides about 1370 units, beyond the last cell, and comes back to it
      {-200, -20, 0},        // never fast: snapping holds it near the first cell (unheld: 100 units)
  };
  for (const auto& c : cases) {
    load(true);
    t.frames();
    view().setVelocity({c.velocity, 0});
    float farthest = 0;
    bool suspended = false;
    for (int f = 0; f < 240; ++f) {
      t.frames();
      farthest = std::min(farthest, panelX());
      suspended = suspended || sanp().isRunning;
    }
    if (c.velocity < -kFast) {
      EXPECT_TRUE(suspended);
      EXPECT_LT(farthest, c.farthest);
    } else {
      EXPECT_FALSE(suspended);
      EXPECT_GT(farthest, c.farthest);
    }
    EXPECT_FALSE(sanp().isRunning) << "the last report is a slow one";
    EXPECT_NEAR(panelX(), c.settles, 0.5) << c.velocity;
  }
}

TEST(SnappingStage, IsRefusedWithoutWhatTheRowNeeds) {
  guide::registerComponents();
  const std::string all = "ScrollPanel='Row/Panel' _center='Row/Marker' _RectPanel='Row' MusicSource='Row' ";
  const struct {
    std::string fields;
    const char* error;
  } cases[] = {
      {all + "_Bttn='Panel/0'", "field '_Bttn' of ScrollSanp needs at least 2 objects, not 1"},
      {all + "_Bttn='Panel/0; Marker'", "field '_Bttn' of ScrollSanp names 'Marker', which carries no Button"},
      {"ScrollPanel='Row/Panel' _center='Row/Marker' _RectPanel='Marker' _Bttn='Panel/0; Panel/1'",
       "field '_RectPanel' of ScrollSanp names 'Marker', which carries no ScrollRect"},
      {"ScrollPanel='Row/Panel' _center='Loose' _RectPanel='Row' _Bttn='Panel/0; Panel/1'",
       "field '_center' of ScrollSanp names 'Loose', which has no rectangle"},
      {"ScrollPanel='Row/Panel' _center='Row/Marker' _RectPanel='Row' _Bttn='Panel/0; Panel/1' MusicSource='Marker'",
       "field 'MusicSource' of ScrollSanp names 'Marker', which carries no AudioSource"},
      {"_center='Row/Marker' _RectPanel='Row' _Bttn='Panel/0; Panel/1'", "ScrollSanp needs the field 'ScrollPanel'"},
      {all + "_Bttn='Panel/0; Panel/1' MusicClip='../click'",
       "field 'MusicClip' of ScrollSanp must be a sound path inside the resource store, not '../click'"},
  };
  for (const auto& c : cases) {
    enginetest::MemoryAssets assets;
    try {
      assets.parse(stage(c.fields), "stages/s.stage", false);
      ADD_FAILURE() << "accepted: " << c.fields;
    } catch (const engine::DataFileError& e) {
      EXPECT_EQ(e.message, c.error) << c.fields;
      EXPECT_EQ(e.line, 7) << c.fields;
    }
  }
}
