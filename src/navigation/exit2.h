#pragma once
#include "platform/core/Component.h"

// Quits at once; meant for a button of the stage.
class exit2 : public engine::Component {
 public:
  static constexpr const char* kTypeName = "exit2";
  void doExitGame();
};
