/*
 * Hands out slot and generation pairs for raw pointers and resolves them only while both still
 * match. Removal raises the generation and frees the slot for reuse: after {3, 1} is removed, the
 * next add to slot 3 returns {3, 2}, and {3, 1} finds nothing.
 */
#include "platform/core/Handles.h"

namespace engine {

HandleTable& HandleTable::instance() {
  static HandleTable table;
  return table;
}

Handle HandleTable::insert(void* pointer, bool isObject) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  // Taken after any growth, which could move the slots.
  Slot& s = slots_[index];
  s.pointer = pointer;
  s.isObject = isObject;
  return {index, s.generation};
}

Handle HandleTable::add(DisplayObject* object) { return insert(object, true); }
Handle HandleTable::add(Component* component) { return insert(component, false); }

void HandleTable::remove(Handle h) {
  // A stale or repeated removal stops here, so no slot enters free_ twice.
  if (live(h) == nullptr) return;
  Slot& s = slots_[h.slot];
  s.pointer = nullptr;
  // Skip generation 0 on wrap-around so a default Handle never matches.
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(h.slot);
}

const HandleTable::Slot* HandleTable::live(Handle h) const {
  if (h.generation == 0 || h.slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[h.slot];
  if (s.generation != h.generation || s.pointer == nullptr) return nullptr;
  return &s;
}

DisplayObject* HandleTable::object(Handle h) const {
  const Slot* s = live(h);
  // The flag guards the cast, since the stored pointer has lost its type.
  return s != nullptr && s->isObject ? static_cast<DisplayObject*>(s->pointer) : nullptr;
}

Component* HandleTable::component(Handle h) const {
  const Slot* s = live(h);
  return s != nullptr && !s->isObject ? static_cast<Component*>(s->pointer) : nullptr;
}

}  // namespace engine
