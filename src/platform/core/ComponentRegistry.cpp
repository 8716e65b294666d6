/*
 * Keeps one process-wide table of component types by name, from which add makes and attaches
 * components.
 */
#include "platform/core/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry registry;
  return registry;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  // Map entries stay put, so later definitions leave this pointer valid.
  return it == types_.end() ? nullptr : &it->second;
}

Component* ComponentRegistry::add(DisplayObject& object, std::string_view typeName) const {
  const ComponentType* t = find(typeName);
  if (t == nullptr) return nullptr;
  return &object.attach(t->make(), t->name);
}

}  // namespace engine
