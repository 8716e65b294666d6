#include "navigation/LoadData.h"
#include "platform/core/World.h"

namespace navigation {

// a modulo n as a remainder that is never negative; no cells leave the index as it is.
std::optional<int> cellIndex(int a, int n) {
  if (n <= 0) return std::nullopt;
  return engine::nonNegativeRemainder(a, n);
}

}  // namespace navigation

void LoadData::GalleryPosition(engine::ObjectRef caller) {
  engine::World& world = engine::World::current();
  engine::DisplayObject* slider = world.find("Image Slider");
  if (slider == nullptr || !caller) return;
  const std::string& name = caller->name();
  if (name.find("Dot") == std::string::npos && name.find("Slider Element") == std::string::npos) return;
  const auto [actual, count] = SliderCells(*slider);
  if (auto index = navigation::cellIndex(actual, count)) imageIndex = *index;
}
