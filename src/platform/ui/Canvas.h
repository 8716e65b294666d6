#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// How many screen pixels one reference unit covers: the width ratio and the height ratio of
// screen to reference, blended in log space by match (0 follows the width, 1 the height).
// Sizes that are not positive and finite give 1, so a broken setting never collapses the screen.
float canvasScaleFactor(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight);

// The root of an interface: it covers the screen in reference units and scales them to pixels
// through its local scale, so everything below is authored once for the reference screen.
// A stage file gives the root object a rectangle (rect="true" or any rectangle attribute), so
// that its children are built as interface objects too.
class Canvas : public Component {
 public:
  static constexpr const char* kTypeName = "Canvas";

  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  float scaleFactor() const;
  // Sizes the rectangle to the screen and sets the scale; the interface system does it every
  // layout pass, creation does it once so objects built during set-up see the right placement.
  void apply();

  void created() override { apply(); }
};

}  // namespace engine
