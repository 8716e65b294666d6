#pragma once
#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/core/Weak.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiValues.h"

namespace engine {

// A value between minValue and maxValue, set by code or by the pointer: a press on the track
// jumps the value there, a press on the handle keeps the handle under the finger, and a drag
// moves it. onValueChanged fires only when the value really changes.
//
// Its look comes from child objects when present: the fill (fillRect, else a descendant named
// "Fill", else "Fill Area") stretches from the start to the value, the handle (handleRect, else
// a descendant named "Handle") stands at the value. The track is the handle's parent, else the
// fill's parent, else the slider itself.
class Slider : public Component, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "Slider";

  bool interactable = true;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  ObjectRef fillRect;
  ObjectRef handleRect;
  Signal<float> onValueChanged{this, "onValueChanged"};

  float value() const { return value_; }
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // Where the value lies between minimum (0) and maximum (1).
  float normalizedValue() const;

  // Non-finite values are ignored. The value is kept in range and whole when asked.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  void setNormalizedValue(float t);
  // The value is brought into the new range, which notifies when it changes it.
  void setMinValue(float v);
  void setMaxValue(float v);

  void created() override;
  void setUp() override;
  void lateTick() override;

  bool takesPresses() const override { return interactable; }
  void pointerDown(const PointerEvent& e) override;
  bool canDrag() const override { return interactable; }
  void drag(const PointerEvent& e) override;

  static void registerType();

 private:
  float conform(float v) const;
  bool set(float v, bool notify);
  DisplayObject* track() const;
  int axis() const;
  bool reversed() const;
  // Position along the track (0 to 1) of a screen point, or none off a degenerate track.
  std::optional<float> trackPosition(Vector2 screenPoint) const;
  void findParts();
  void updateVisuals();

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  float grabOffset_ = 0;  // track fraction between the pointer and the handle's centre
};

}  // namespace engine
