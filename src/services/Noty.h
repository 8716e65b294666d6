#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// A toast: a message window over the current screen that closes after its time or by either of
// its two close buttons. Made by Noty::Show from the template "Prefabs/Noty".
class Noty : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Noty";
  static constexpr std::string_view kTemplate = "Prefabs/Noty";

  // Shows a toast on the current stage's canvas. r, g, b are on the 0-to-1 scale as given.
  static void Show(const std::optional<std::string>& message, int timeInSecs, const std::string& icon, int r, int g,
                   int b);

  int timeout = 0;                            // seconds; 0 or less: until closed by hand
  std::optional<std::string> text = "";       // none keeps the template's text
  std::optional<std::string> image;           // picture path; none keeps the template's icon
  engine::Color color{0, 0, 0, 220.0f / 255.0f};
  double startTime = 0;                       // local clock, seconds

  void setUp() override;
  void tick() override;
  void CloseWindow();
};
