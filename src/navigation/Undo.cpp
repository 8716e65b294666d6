/*
 * Keeps the history of left screens on one stack, with a recursive mutex held by each method that
 * touches it. Back and Peek answer with the main screen when the stack is empty, so callers need
 * no empty case.
 */
#include "navigation/Undo.h"

#include "platform/core/World.h"

namespace Assets::Scripts {

std::vector<UndoItem> Undo::stack;
std::recursive_mutex Undo::syncObj;

namespace {
UndoItem mainEntry() { return UndoItem{"main", "main", 0}; }
}  // namespace

void Undo::Add(const std::optional<std::string>& _action, const std::optional<std::string>& _data) {
  // An unset action equals neither string, so it is pushed like other actions.
  if (_action == "back" || _action == "none") return;
  std::lock_guard lock(syncObj);
  float y = 0;
  // No world, no "slider", or a "slider" without a rectangle: the entry keeps 0.
  if (engine::World* world = engine::World::currentOrNull())
    if (engine::DisplayObject* slider = world->find("slider"); slider != nullptr && slider->hasRect())
      y = slider->rect().anchoredPosition.y;
  stack.push_back(UndoItem{_action, _data, y});
}

UndoItem Undo::Back() {
  std::lock_guard lock(syncObj);
  if (stack.empty()) return mainEntry();
  // Copied first, as pop_back destroys the element.
  UndoItem top = stack.back();
  stack.pop_back();
  return top;
}

void Undo::ResetState() {
  std::lock_guard lock(syncObj);
  stack.clear();
}

std::vector<UndoItem> Undo::Entries() {
  std::lock_guard lock(syncObj);
  // The copy is made before the lock is released.
  return stack;
}

void Undo::Replace(std::vector<UndoItem> entries) {
  std::lock_guard lock(syncObj);
  stack = std::move(entries);
}

UndoItem Undo::Peek() {
  std::lock_guard lock(syncObj);
  return stack.empty() ? mainEntry() : stack.back();
}

}  // namespace Assets::Scripts
