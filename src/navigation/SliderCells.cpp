#include "navigation/LoadData.h"
#include "platform/core/DisplayObject.h"

std::pair<int, int> LoadData::SliderCells(engine::DisplayObject& slider) {
  throw engine::Failure("'" + slider.name() + "' has no paging scroll view");
}
