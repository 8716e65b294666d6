/*
 * Keeps a table from action to layout function; registering an action again replaces its earlier
 * layout.
 */
#include "navigation/ScreenKinds.h"

#include <map>

namespace navigation {

namespace {
std::map<std::string, ScreenLayout, std::less<>>& layouts() {
  // Built on first use, so a layout can be registered even during static initialisation.
  static std::map<std::string, ScreenLayout, std::less<>> table;
  return table;
}
}  // namespace

void registerScreenLayout(std::string action, ScreenLayout layout) { layouts()[std::move(action)] = std::move(layout); }

const ScreenLayout* screenLayout(std::string_view action) {
  auto it = layouts().find(action);
  return it == layouts().end() ? nullptr : &it->second;
}

}  // namespace navigation
