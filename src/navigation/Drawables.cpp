/*
 * Colours the drawable element an object carries, or points its image at a picture. showPicture
 * first asks the world's resource store about the path.
 */
#include "navigation/Drawables.h"

#include "platform/core/World.h"
#include "platform/io/ResourceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoadingLook.h"
#include "platform/ui/Text.h"

namespace navigation {

bool paintDrawable(engine::DisplayObject& object, engine::Color color) {
  // The first element found wins: an object with both image and text has only its image coloured.
  if (auto* image = object.tryGet<engine::Image>()) {
    image->setColor(color);
    return true;
  }
  if (auto* text = object.tryGet<engine::Text>()) {
    text->setColor(color);
    return true;
  }
  if (auto* look = object.tryGet<engine::LoadingLook>()) {
    look->setColor(color);
    return true;
  }
  return false;
}

void showPicture(engine::DisplayObject& object, const std::optional<std::string>& picturePath) {
  auto& image = object.get<engine::Image>();
  const engine::World& world = object.world();
  // A file the store refuses is shown too: drawing it fails once, with a log line that names it.
  bool stands = false;
  if (picturePath && world.hasStore()) {
    const engine::ResourceLookup lookup = world.store().find(*picturePath, engine::ResourceKind::Picture);
    stands = lookup.file || lookup.refused;
  }
  // No path, no store or a path the store does not know clears the picture instead of keeping the
  // previous one.
  image.setPicture(stands ? *picturePath : std::string());
}

}  // namespace navigation
