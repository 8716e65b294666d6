/*
 * Describes the UI component types to the shared ComponentRegistry, tying string names to their
 * fields, operations and events. One function does it all, type by type, with a template for the
 * two linear layout groups and a call to Slider's own registration. The strings are separate from
 * the C++ names: renaming a member leaves its string as it was, while changing a string changes
 * the name the registry is given.
 */
#include "platform/ui/UiComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/LoadingLook.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// Fields declared on a base class are named through the derived type, so the member pointers
// are converted explicitly.
template <class T>
void defineLinearGroup(ComponentRegistry& r) {
  // The chain depends on T, so each templated call needs the word template to parse. Naming the
  // value type fixes the parameter, which lets a pointer to a base member convert to one of T;
  // deduction alone would see the base class. A field added here must exist in both linear groups.
  r.define<T>()
      .template field<Padding>("padding", &T::padding)
      .template field<float>("spacing", &T::spacing)
      .template field<TextAnchor>("childAlignment", &T::childAlignment)
      .template field<bool>("childControlWidth", &T::childControlWidth)
      .template field<bool>("childControlHeight", &T::childControlHeight)
      .template field<bool>("childForceExpandWidth", &T::childForceExpandWidth)
      .template field<bool>("childForceExpandHeight", &T::childForceExpandHeight)
      .template field<bool>("skipChildrenWithoutPicture", &T::skipChildrenWithoutPicture);
}

}  // namespace

void registerUiComponents() {
  // Held by reference, so the definitions go into the shared registry, the same one
  // Slider::registerType() fetches for itself.
  auto& r = ComponentRegistry::instance();

  r.define<Canvas>()
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);

  // The picture and the colour are each reachable two ways: as a field through the member pointer,
  // and as an operation through the setter.
  r.define<Image>()
      .field("picture", &Image::picture)
      .field("color", &Image::color)
      .field("preserveAspect", &Image::preserveAspect)
      .field("raycastTarget", &Image::raycastTarget)
      .field("hideWithoutPicture", &Image::hideWithoutPicture)
      .field("showLoading", &Image::showLoading)
      .operation("setPicture", &Image::setPicture)
      .operation("setColor", &Image::setColor);

  // These fields can be written directly without telling the label. Text::runs() compares the
  // text's version, the style and richText on each call, so a fontSize going from 36 to 40 causes
  // a new parse. A change of wrap needs no parse, since the kept lines remember the wrap they were
  // broken with. The setText operation takes a plain string, while the field itself is a
  // VersionedString.
  r.define<Text>()
      .field("text", &Text::text)
      .field("color", &Text::color)
      .field("fontSize", &Text::fontSize)
      .field("alignment", &Text::alignment)
      .field("wrap", &Text::wrap)
      .field("richText", &Text::richText)
      .field("raycastTarget", &Text::raycastTarget)
      .operation("setText", &Text::setText)
      .operation("setColor", &Text::setColor);

  r.define<Mask>().field("showMaskGraphic", &Mask::showMaskGraphic);

  r.define<LoadingLook>()
      .field("picture", &LoadingLook::picture)
      .field("color", &LoadingLook::color)
      .field("fillOpacity", &LoadingLook::fillOpacity)
      .field("markSize", &LoadingLook::markSize)
      .field("turnsPerSecond", &LoadingLook::turnsPerSecond)
      .field("patience", &LoadingLook::patience)
      .field("fadeSeconds", &LoadingLook::fadeSeconds);

  r.define<Button>()
      .field("interactable", &Button::interactable)
      .field("pressedTint", &Button::pressedTint)
      .field("pressedFill", &Button::pressedFill)
      .event("onClick", &Button::onClick);

  // Slider registers itself because its minValue_, maxValue_ and value_ are private, and pointers
  // to them can be formed only inside the class.
  Slider::registerType();

  // Events only: no field or operation of this type is registered here.
  r.define<EventTrigger>()
      .event("onPointerDown", &EventTrigger::onPointerDown)
      .event("onPointerUp", &EventTrigger::onPointerUp)
      .event("onBeginDrag", &EventTrigger::onBeginDrag)
      .event("onDrag", &EventTrigger::onDrag)
      .event("onEndDrag", &EventTrigger::onEndDrag);

  // Velocity, dragging and holdMotion() are not registered, so they stay a matter for C++ callers;
  // stopMovement is the one registered way to act on the speed alone. This onValueChanged carries
  // a Vector2, while Slider's event of the same name carries a float, so a handler can't be shared
  // blindly between them.
  r.define<ScrollRect>()
      .field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical)
      .field("movementType", &ScrollRect::movementType)
      .field("elasticity", &ScrollRect::elasticity)
      .field("inertia", &ScrollRect::inertia)
      .field("decelerationRate", &ScrollRect::decelerationRate)
      .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .operation("setNormalizedPosition", &ScrollRect::setNormalizedPosition)
      .operation("stopMovement", &ScrollRect::stopMovement)
      .event("onValueChanged", &ScrollRect::onValueChanged);

  r.define<PagingScrollView>()
      .field("startingIndex", &PagingScrollView::startingIndex)
      .field("wrapAround", &PagingScrollView::wrapAround)
      .field("lerpTimeMilliSeconds", &PagingScrollView::lerpTimeMilliSeconds)
      .field("triggerPercent", &PagingScrollView::triggerPercent)
      .field("triggerAcceleration", &PagingScrollView::triggerAcceleration)
      .operation("next", &PagingScrollView::next)
      .operation("previous", &PagingScrollView::previous)
      .operation("pageTo", &PagingScrollView::pageTo)
      .event("onPageChanged", &PagingScrollView::onPageChanged);

  // Both groups get the same names from one template, so their registered fields can't drift
  // apart.
  defineLinearGroup<VerticalLayoutGroup>(r);
  defineLinearGroup<HorizontalLayoutGroup>(r);

  // Only padding and childAlignment spell out their types, for the same reason as in
  // defineLinearGroup; the others are deduced. No template keyword is needed, as the class is
  // concrete here.
  r.define<GridLayoutGroup>()
      .field<Padding>("padding", &GridLayoutGroup::padding)
      .field("cellSize", &GridLayoutGroup::cellSize)
      .field("spacing", &GridLayoutGroup::spacing)
      .field("startAxis", &GridLayoutGroup::startAxis)
      .field<TextAnchor>("childAlignment", &GridLayoutGroup::childAlignment)
      .field("constraint", &GridLayoutGroup::constraint)
      .field("constraintCount", &GridLayoutGroup::constraintCount);

  r.define<LayoutElement>()
      .field("ignoreLayout", &LayoutElement::ignoreLayout)
      .field("minWidth", &LayoutElement::minWidth)
      .field("minHeight", &LayoutElement::minHeight)
      .field("preferredWidth", &LayoutElement::preferredWidth)
      .field("preferredHeight", &LayoutElement::preferredHeight)
      .field("flexibleWidth", &LayoutElement::flexibleWidth)
      .field("flexibleHeight", &LayoutElement::flexibleHeight);

  r.define<ContentSizeFitter>()
      .field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace engine
