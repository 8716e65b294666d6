/*
 * Fits a reference screen to the real one with a single scale factor. The rectangle gets the
 * parent's size divided by the factor, and the local scale multiplies it back to pixels.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DisplayObject.h"
#include "platform/core/World.h"

namespace engine {
namespace {

bool usable(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y) && v.x > 0 && v.y > 0; }

}  // namespace

float canvasScaleFactor(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight) {
  if (!usable(screenSize) || !usable(referenceResolution)) return 1.0f;
  const float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.0f;
  const double logWidth = std::log2(static_cast<double>(screenSize.x) / referenceResolution.x);
  const double logHeight = std::log2(static_cast<double>(screenSize.y) / referenceResolution.y);
  // In log space a doubled width and a halved height cancel out: ratios 2 and 0.5 at match 0.5
  // give 1, where a plain average would give 1.25.
  const double factor = std::exp2(logWidth + (logHeight - logWidth) * match);
  return std::isfinite(factor) && factor > 0 ? static_cast<float>(factor) : 1.0f;
}

float Canvas::scaleFactor() const {
  return canvasScaleFactor(object().parentRect().size(), referenceResolution, matchWidthOrHeight);
}

void Canvas::apply() {
  DisplayObject& o = object();
  if (!o.hasRect()) o.addRect();
  const float factor = scaleFactor();
  RectTransform& r = o.rect();
  r.anchorMin = r.anchorMax = r.pivot = {0, 0};
  r.anchoredPosition = {0, 0};
  // A parent of 2160 by 3840 at factor 2 gives 1080 by 1920 units.
  r.sizeDelta = o.parentRect().size() / factor;
  o.setLocalScale({factor, factor, factor});
}

}  // namespace engine
