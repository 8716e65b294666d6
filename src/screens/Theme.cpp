#include "screens/Theme.h"

#include "navigation/SettingsLoader.h"

namespace screens {

// Without settings the dots still differ, so the position stays readable.
engine::Color currentDotColour() {
  const auto& s = SettingsLoader::settings;
  return s && s->theme ? SettingsLoader::ToColor(s->theme->black) : engine::Color{0, 0, 0, 1};
}

engine::Color otherDotColour() {
  const auto& s = SettingsLoader::settings;
  return s && s->theme ? SettingsLoader::ToColor(s->theme->background) : engine::kWhite;
}

}  // namespace screens
