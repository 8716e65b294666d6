#pragma once
#include <optional>
#include <string>

#include "platform/core/DisplayObject.h"

namespace engine {
class PagingScrollView;
}

// The image slider with its dots, as the info page and the slider-and-paragraph page build it.
namespace screens {

// Sets where the paging view of "Image Slider" starts: at the picture the gallery showed last
// when the user comes back from it (the flag is used up), else at the first.
void setStartingCell(engine::DisplayObject& imageSlider);

// A slider element under the view's content, showing the picture; the caller gives it its
// click listener.
engine::DisplayObject& addSliderElement(engine::DisplayObject& content, const std::optional<std::string>& icon);

// A dot for the next picture, under "Dots", in the colour of a dot not shown.
engine::DisplayObject& addDot();

}  // namespace screens
