/*
 * Keeps a number inside a range and shows it through the anchors of a fill and a handle. Code and
 * pointer input both end in set(), which conforms the value, redraws and then notifies. Pointer
 * input is first turned by trackPosition() into a fraction of the track. The late tick redraws as
 * well, so public fields changed directly, such as direction, show without a setter.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/DisplayObject.h"
#include "platform/ui/ScreenGeometry.h"

namespace engine {

// Works for a range given backwards too: from 10 to 0, a value of 2 gives (2 - 10) / (0 - 10) =
// 0.8.
float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

float Slider::conform(float v) const {
  // The setters don't order the two ends, and std::clamp needs its low bound first.
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  // Rounding can pass a fractional end, so the range is applied again: in 0 to 2.5, 2.5 rounds to
  // 3 and comes back to 2.5.
  if (wholeNumbers) v = std::clamp(std::round(v), lo, hi);
  return v;
}

bool Slider::set(float v, bool notify) {
  if (!std::isfinite(v)) return false;
  const float conformed = conform(v);
  if (conformed == value_) return false;
  value_ = conformed;
  updateVisuals();
  // Emitted last, so listeners already see the stored value and the moved parts.
  if (notify) onValueChanged.emit(value_);
  return true;
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::setNormalizedValue(float t) {
  if (!std::isfinite(t)) return;
  setValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::setMinValue(float v) {
  if (!std::isfinite(v)) return;
  minValue_ = v;
  set(value_, true);
  // set() returns before redrawing when the value stays, yet its place shifts: 5 in 0 to 10 stands
  // at 0.5, in -10 to 10 at 0.75.
  updateVisuals();
}

void Slider::setMaxValue(float v) {
  if (!std::isfinite(v)) return;
  maxValue_ = v;
  set(value_, true);
  updateVisuals();
}

void Slider::created() {
  // Fields come from the stage file as written; bring them into range without telling anyone.
  if (!std::isfinite(value_)) value_ = minValue_;
  value_ = conform(value_);
  findParts();
  updateVisuals();
}

void Slider::setUp() {
  findParts();
  updateVisuals();
}

void Slider::lateTick() { updateVisuals(); }

void Slider::findParts() {
  if (!fillRect) {
    DisplayObject* fill = object().findDescendant("Fill");
    fillRect = ObjectRef(fill != nullptr ? fill : object().findDescendant("Fill Area"));
  }
  if (!handleRect) handleRect = ObjectRef(object().findDescendant("Handle"));
}

int Slider::axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

DisplayObject* Slider::track() const {
  for (DisplayObject* part : {handleRect.get(), fillRect.get()})
    if (part != nullptr && part->parent() != nullptr && part->parent()->hasRect()) return part->parent();
  return &object();
}

// Not clamped: a pointer past an end gives less than 0 or more than 1. On a track from -100 to
// 100, local 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
std::optional<float> Slider::trackPosition(Vector2 screenPoint) const {
  const DisplayObject* t = track();
  if (!t->hasRect()) return std::nullopt;
  const auto local = screenToLocal(*t, screenPoint);
  if (!local) return std::nullopt;
  const Rect r = t->localRect();
  const auto a = static_cast<glm::length_t>(axis());
  const float length = r.size()[a];
  if (!(length > 0)) return std::nullopt;
  const float along = ((*local)[a] - r.min[a]) / length;
  return reversed() ? 1.0f - along : along;
}

void Slider::pointerDown(const PointerEvent& e) {
  // Cleared first, so a press that jumps the value leaves no offset from an earlier grab for
  // drag() to add.
  grabOffset_ = 0;
  const auto pointer = trackPosition(e.position);
  if (!pointer) return;
  DisplayObject* handle = handleRect.get();
  if (handle != nullptr && handle->hasRect() && containsScreenPoint(*handle, e.position)) {
    const Vector2 centre = Vector2(handle->worldMatrix() * glm::vec4(handle->localRect().center(), 0.0f, 1.0f));
    // Pressing at 0.52 on a handle centred at 0.5 keeps -0.02, so a drag to 0.62 asks for 0.6 and
    // the handle doesn't jump.
    if (const auto handleAt = trackPosition(centre)) grabOffset_ = *handleAt - *pointer;
    return;
  }
  setNormalizedValue(*pointer);
}

void Slider::drag(const PointerEvent& e) {
  if (const auto pointer = trackPosition(e.position)) setNormalizedValue(*pointer + grabOffset_);
}

void Slider::updateVisuals() {
  const float t = normalizedValue();
  const float at = reversed() ? 1.0f - t : t;
  const auto a = static_cast<glm::length_t>(axis());
  if (DisplayObject* fill = fillRect.get(); fill != nullptr && fill->hasRect()) {
    // Only the anchors along the slider's axis are written. Reversed at 0.25, the fill spans 0.75
    // to 1.
    RectTransform& r = fill->rect();
    r.anchorMin[a] = reversed() ? at : 0.0f;
    r.anchorMax[a] = reversed() ? 1.0f : at;
  }
  if (DisplayObject* handle = handleRect.get(); handle != nullptr && handle->hasRect()) {
    RectTransform& r = handle->rect();
    r.anchorMin[a] = at;
    r.anchorMax[a] = at;
  }
}

void Slider::registerType() {
  ComponentRegistry::instance()
      .define<Slider>()
      .field("minValue", &Slider::minValue_)
      .field("maxValue", &Slider::maxValue_)
      .field("value", &Slider::value_)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("interactable", &Slider::interactable)
      .field("direction", &Slider::direction)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .operation("setValue", &Slider::setValue)
      .event("onValueChanged", &Slider::onValueChanged);
}

}  // namespace engine
