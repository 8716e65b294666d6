/*
 * Creates template instances for the screens' builds, checks their shape and fits them under a
 * parent. A template for which templateUse finds nothing is returned unchecked.
 */
#include "screens/Building.h"

#include "platform/core/World.h"
#include "platform/io/ResourceStore.h"
#include "platform/ui/Text.h"
#include "screens/Templates.h"

namespace screens {

engine::DisplayObject& instantiate(std::string_view templatePath) {
  engine::World& world = engine::World::current();
  engine::DisplayObject& instance = world.instantiate(templatePath);
  const TemplateUse* use = templateUse(templatePath);
  if (use == nullptr) return instance;
  const auto has = [&](int child, std::string_view component) {
    // A negative number asks about the instance itself, any other about its direct child.
    const engine::DisplayObject& part = child < 0 ? instance : instance.child(static_cast<std::size_t>(child));
    for (const auto& c : part.components())
      if (c->typeName() == component) return true;
    return false;
  };
  if (const auto problem = templateShapeProblem(*use, instance.childCount(), has)) {
    // The instance already exists in the world, so it is destroyed before the exception leaves the
    // caller without a reference to it.
    world.destroy(instance);
    const auto file =
        world.hasStore() ? world.store().locate(templatePath, engine::ResourceKind::Template) : std::nullopt;
    throw engine::Failure("the template " + (file ? file->string() : std::string(templatePath)) + " " + *problem);
  }
  return instance;
}

void placeUnder(engine::DisplayObject& instance, engine::DisplayObject& parent) {
  instance.setParent(&parent, true);
  // Keeping the world placement can change the local scale, so this comes after the new parent is
  // set.
  instance.setLocalScale({1, 1, 1});
}

void showText(engine::DisplayObject& object, std::string text) { object.get<engine::Text>().setText(std::move(text)); }

}  // namespace screens
