/*
 * Looks up the active theme and converts the colour on every call; nothing is kept here.
 */
#include "screens/Theme.h"

#include "navigation/SettingsLoader.h"

namespace screens {

engine::Color currentDotColour() { return SettingsLoader::ToColor(SettingsLoader::ActiveTheme().black); }

engine::Color otherDotColour() { return SettingsLoader::ToColor(SettingsLoader::ActiveTheme().background); }

}  // namespace screens
