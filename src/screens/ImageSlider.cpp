/*
 * Holds the steps the slider pages share: choosing the starting cell, then adding one element and
 * one dot per picture. The return from the gallery is passed through LoadData, whose flag and
 * picture index are read here.
 */
#include "screens/ImageSlider.h"

#include "navigation/Drawables.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagingScrollView.h"
#include "screens/Building.h"
#include "screens/Templates.h"
#include "screens/Theme.h"

namespace screens {

void setStartingCell(engine::DisplayObject& imageSlider) {
  auto& view = imageSlider.get<engine::PagingScrollView>();
  if (LoadData::backFromGallery) {
    view.startingIndex = LoadData::imageIndex;
    // Cleared once used, so that a page opened later by another way starts at its first picture.
    LoadData::backFromGallery = false;
  } else {
    view.startingIndex = 0;
  }
}

engine::DisplayObject& addSliderElement(engine::DisplayObject& content, const std::optional<std::string>& icon) {
  engine::DisplayObject& element = instantiate(kSliderElementTemplate);
  placeUnder(element, content);
  navigation::showPicture(element, icon);
  return element;
}

engine::DisplayObject& addDot() {
  engine::DisplayObject& dots = engine::World::current().require("Dots");
  engine::DisplayObject& dot = instantiate(kDotTemplate);
  // Every dot starts in this colour; marking the current one is left to the dot colouring.
  dot.get<engine::Image>().setColor(otherDotColour());
  placeUnder(dot, dots);
  return dot;
}

}  // namespace screens
