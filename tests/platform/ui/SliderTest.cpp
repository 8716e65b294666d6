/*
 * Drives a slider first through its setters, then through touches on a laid-out track. The setter
 * test runs a table of steps on a single slider, so each row starts from the value and range the
 * rows before it left. The touch tests build a TrackSlider in their own UiWorld, whose frames
 * carry the presses to the slider. In both, a listener appends each reported value to a list, so
 * the tests check how often the slider reports as well as where it ends.
 */
#include <gtest/gtest.h>

#include <limits>

#include "UiWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

using namespace uitest;
using engine::Slider;

TEST(Slider, NotifiesOncePerRealChangeOfTheValue) {
  UiWorld t;
  DisplayObject& o = box(t.canvas(), "slider", {0, 0}, {100, 20});
  auto& s = o.add<Slider>();
  std::vector<float> heard;
  s.onValueChanged.addListener([&](float v) { heard.push_back(v); });
  const float nan = std::numeric_limits<float>::quiet_NaN();
  enum Op { Set, Quiet, Max, Whole };
  // Notifications is a running total, since heard is not cleared between steps. Raising the
  // maximum to 10 leaves the value at 1 and the total at 2, but lets the next row reach 3.4.
  const struct {
    Op op;
    float argument;
    float value;
    std::size_t notifications;
  } steps[] = {
      {Set, 0.5f, 0.5f, 1},  {Set, 0.5f, 0.5f, 1},  // the same value again tells no one
      {Quiet, 0.7f, 0.7f, 1}, {Set, 5, 1, 2},          // kept within the range
      {Set, 7, 1, 2},        {Set, nan, 1, 2},
      {Max, 10, 1, 2},       {Set, 3.4f, 3.4f, 3},
      {Whole, 0, 3, 4},      // whole numbers round the value: a change
      {Set, 3.2f, 3, 4},     {Set, 3.6f, 4, 5},
      {Max, 2, 2, 6},        // a smaller range brings the value in
  };
  for (const auto& step : steps) {
    switch (step.op) {
      case Set: s.setValue(step.argument); break;
      case Quiet: s.setValueWithoutNotify(step.argument); break;
      case Max: s.setMaxValue(step.argument); break;
      // Setting the flag is followed by passing the current value back through setValue, which
      // rounds 3.4 to 3 and reports it.
      case Whole:
        s.wholeNumbers = true;
        s.setValue(s.value());
        break;
    }
    EXPECT_FLOAT_EQ(s.value(), step.value) << "after setting " << step.argument;
    EXPECT_EQ(heard.size(), step.notifications) << "after setting " << step.argument;
  }
}

namespace {

// A 1000 by 100 slider from 0 to 100 with a fill and a 40-wide handle, as templates build them.
struct TrackSlider {
  // The range is set before the listener is added, so heard starts empty. The listener captures
  // this, so the struct has to stay where it was built while the slider can still report.
  explicit TrackSlider(UiWorld& t) : object(box(t.canvas(), "slider", {0, 0}, {1000, 100})) {
    DisplayObject& fillArea = filling(object, "Fill Area");
    fill = &filling(fillArea, "Fill");
    fill->add<engine::Image>();
    DisplayObject& slideArea = filling(object, "Handle Slide Area");
    handle = &filling(slideArea, "Handle");
    // The handle's anchors start stretched over its parent; 40 is its width once both x anchors
    // meet at the value's place.
    handle->rect().sizeDelta = {40, 0};
    handle->add<engine::Image>();
    slider = &object.add<Slider>();
    slider->setMaxValue(100);
    slider->onValueChanged.addListener([this](float v) { heard.push_back(v); });
  }
  DisplayObject& object;
  DisplayObject* fill = nullptr;
  DisplayObject* handle = nullptr;
  Slider* slider = nullptr;
  std::vector<float> heard;
};

}  // namespace

TEST(Slider, ATapOnTheTrackJumpsThereAndTheLookFollows) {
  UiWorld t;
  TrackSlider s(t);
  t.tap({250, 50});
  EXPECT_FLOAT_EQ(s.slider->value(), 25);
  EXPECT_EQ(s.heard, std::vector<float>{25});
  EXPECT_FLOAT_EQ(s.fill->rect().anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(s.handle->rect().anchorMin.x, 0.25f);
  EXPECT_NEAR(s.handle->worldRect().center().x, 250, 1e-3);
}

TEST(Slider, DraggingTheHandleMovesItWithoutAJump) {
  UiWorld t;
  TrackSlider s(t);
  s.slider->setValue(25);
  s.heard.clear();
  t.frame();
  t.touch({260, 50});  // on the handle, 10 right of its centre
  EXPECT_TRUE(s.heard.empty()) << "a press on the handle does not move it";
  // Less the grip of 10, the two moves put the centre at 390 and 550 of 1000, so 39 and 55;
  // lifting adds no third report.
  t.moveTo({400, 50});
  t.moveTo({560, 50});
  t.lift();
  EXPECT_NEAR(s.slider->value(), 55, 1e-3);
  ASSERT_EQ(s.heard.size(), 2u);
  EXPECT_NEAR(s.heard[0], 39, 1e-3) << "the grip 10 right of the centre is kept";
  EXPECT_NEAR(s.heard[1], 55, 1e-3);
  s.slider->interactable = false;
  t.tap({900, 50});
  EXPECT_NEAR(s.slider->value(), 55, 1e-3);
}
