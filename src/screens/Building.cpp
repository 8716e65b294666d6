#include "screens/Building.h"

#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace screens {

engine::DisplayObject& instantiate(std::string_view templatePath) {
  return engine::World::current().instantiate(templatePath);
}

void placeUnder(engine::DisplayObject& instance, engine::DisplayObject& parent) {
  instance.setParent(&parent, true);
  instance.setLocalScale({1, 1, 1});
}

void showText(engine::DisplayObject& object, std::string text) { object.get<engine::Text>().setText(std::move(text)); }

}  // namespace screens
