/*
 * Reads a paging slider's current index and its number of cells, returned in that order.
 */
#include "navigation/LoadData.h"
#include "platform/core/DisplayObject.h"
#include "platform/ui/PagingScrollView.h"

std::pair<int, int> LoadData::SliderCells(engine::DisplayObject& slider) {
  const auto& view = slider.get<engine::PagingScrollView>();
  return {view.actualIndex(), view.LayoutElementCount()};
}
