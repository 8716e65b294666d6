#pragma once
#include <optional>
#include <string>

#include "app/check/CheckContext.h"
#include "app/check/Contrast.h"

namespace guide::check {

// What the rest of the check needs from the settings document.
struct SettingsFacts {
  // The language a missing document falls back to: "defaultLanguage" when the settings have it
  // (even empty), else "rs".
  std::string fallbackLanguage = "rs";
  // Where the default language is given, for a finding about it; line 0 when it is not given.
  std::string file = "data/settings.xml";
  int line = 0;
  int column = 0;
  // The theme's background, which the screens' texts are read on; none without a theme.
  std::optional<Rgba> background;
};

// Reads "data/settings": what the reader refuses or skips, and theme colours whose text would
// be hard to read (text on background, icon on foreground) or whose slider dots would hardly
// show (black and background on foreground).
SettingsFacts checkSettings(CheckContext& context);

}  // namespace guide::check
