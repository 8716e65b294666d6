#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class DisplayObject;
class Component;

// A stable id: a slot and the generation the slot had when the id was given out. Once the
// thing in the slot is gone the generation moves on, so an old id resolves to nothing.
struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 never names anything
  friend bool operator==(const Handle&, const Handle&) = default;
};

// Process-wide table behind every weak reference. Main thread only.
class HandleTable {
 public:
  static HandleTable& instance();

  Handle add(DisplayObject* object);
  Handle add(Component* component);
  void remove(Handle h);

  DisplayObject* object(Handle h) const;
  Component* component(Handle h) const;

 private:
  struct Slot {
    void* pointer = nullptr;
    bool isObject = false;
    std::uint32_t generation = 1;
  };
  Handle insert(void* pointer, bool isObject);
  const Slot* live(Handle h) const;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
