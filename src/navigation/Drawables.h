#pragma once
#include <optional>
#include <string>

#include "platform/core/DisplayObject.h"

// What the navigation core does to the interface elements of the stage, in one place.
namespace navigation {

// Gives the object's drawable element (its image, its text label or its loading look) the
// colour, replacing it entirely; false when the object has none.
bool paintDrawable(engine::DisplayObject& object, engine::Color color);
// The image element on the object shows the picture at the path (none: no picture). Throws
// Failure when the object has no image element.
void showPicture(engine::DisplayObject& object, const std::optional<std::string>& picturePath);

}  // namespace navigation
