#include "navigation/Drawables.h"

namespace navigation {

bool paintDrawable(engine::DisplayObject&, engine::Color) { return false; }

void showPicture(engine::DisplayObject& object, const std::optional<std::string>&) {
  throw engine::Failure("'" + object.name() + "' has no image element");
}

}  // namespace navigation
