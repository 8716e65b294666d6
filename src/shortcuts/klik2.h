#pragma once
#include <string>

#include "platform/core/Component.h"

// A button shortcut: performs "infoFinal" with the argument as data, with no caller.
class klik2 : public engine::Component {
 public:
  static constexpr const char* kTypeName = "klik2";
  std::string _dugme2;  // set by the stage; nothing reads it
  void k2(std::string dugme2);
};
