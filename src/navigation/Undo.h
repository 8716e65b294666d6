#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts {

struct UndoItem {
  std::optional<std::string> action;
  std::optional<std::string> data;
  float lastSliderPosition = 0;
};

// The history of screens left: a process-wide stack, latest entry at the back.
class Undo {
 public:
  static std::vector<UndoItem> stack;

  // Pushes the screen being left, with the scroll position of its "slider". "back" and "none"
  // push nothing.
  static void Add(const std::optional<std::string>& _action, const std::optional<std::string>& _data);
  // The latest entry, removed; ("main", "main", 0) when the history is empty.
  static UndoItem Back();
  // The latest entry, left in place; ("main", "main", 0) when the history is empty.
  static UndoItem Peek();
  // An empty history, as a fresh process has it.
  static void ResetState();
  // The whole history, oldest first, and putting such a copy back: for an action that is undone.
  static std::vector<UndoItem> Entries();
  static void Replace(std::vector<UndoItem> entries);

 private:
  static std::recursive_mutex syncObj;
};

}  // namespace Assets::Scripts
