#pragma once
#include "platform/core/Component.h"

// Keeps the narration player's object alive across stage loads. A second player object tagged
// "Sound" gives way to the first.
class DontDestroy : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DontDestroy";
  void created() override;
  void setUp() override;
};
