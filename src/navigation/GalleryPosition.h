#pragma once
#include <optional>
#include <utility>

#include "platform/core/Weak.h"

namespace navigation {

// a modulo n as a remainder that is never negative; none when there are no cells.
std::optional<int> cellIndex(int a, int n);
// actualIndex and the number of cells of the paging view on the slider object.
std::pair<int, int> sliderCells(engine::DisplayObject& slider);
// A tap on a slider cell or dot before "gallery": LoadData::imageIndex becomes the slider's
// current cell, so the gallery opens at that picture.
void galleryPosition(engine::ObjectRef caller);

}  // namespace navigation
