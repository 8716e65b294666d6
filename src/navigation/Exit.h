#pragma once
#include "platform/core/Component.h"
#include "platform/core/Weak.h"

// The double press that leaves the app from the main screen: the first press shows the hint
// "Toast" for durationOfToast seconds, a second press within that time quits.
class Exit : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Exit";
  void setUp() override;
  void tick() override;
  void OnClick();

 private:
  engine::Routine HideToastLater();

  engine::ObjectRef toast;
  bool exitReady = false;
  int durationOfToast = 3;
};
