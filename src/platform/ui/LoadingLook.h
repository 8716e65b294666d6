#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Visual.h"

namespace engine {

// What the pictures below it show while they are still coming, those that ask for it
// (Image::showLoading): a pale box of `color` with the loading picture turning in its middle.
// Stage data places it, and the theme colours it like an image.
class LoadingLook : public Visual {
 public:
  static constexpr const char* kTypeName = "LoadingLook";

  LoadingLook() : Visual(Role::Clip) {}

  std::string picture = "ui/loading";
  Color color{0.13f, 0.45f, 0.5f, 1};  // the picture's tint; the box takes fillOpacity of it
  float fillOpacity = 0.12f;
  float markSize = 96;  // in the element's units, and at most a third of its smaller side
  float turnsPerSecond = 1;
  float patience = 0.05f;     // seconds a picture may take before the look shows
  float fadeSeconds = 0.18f;  // of the picture coming in, once it is there

  void setColor(Color value) { color = value; }

  void describeDrawing(DrawContext& context) const override;
  // The look on an element's rectangle at the given opacity, `waited` seconds into showing.
  void describeOn(DrawContext& context, float opacity, double waited) const;

 private:
  // The loading picture in the middle of the context's rectangle, turned clockwise by `turns`.
  QuadCommand mark(const DrawContext& context, double turns, float opacity) const;
};

}  // namespace engine
