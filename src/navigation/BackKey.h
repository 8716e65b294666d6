#pragma once
#include "platform/core/Component.h"
#include "platform/core/Weak.h"

// Runs the back-key check on every frame tick, whatever the current action. Stages whose loader
// already runs the check do not carry it.
class PhysicalBack : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PhysicalBack";
  void tick() override;
};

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

// Quits at once; meant for a button of the stage.
class exit2 : public engine::Component {
 public:
  static constexpr const char* kTypeName = "exit2";
  void doExitGame();
};
