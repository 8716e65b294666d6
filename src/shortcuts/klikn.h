#pragma once
#include <string>

#include "platform/core/Component.h"

// A button shortcut: performs the action the argument names, with empty data and no caller.
class klikn : public engine::Component {
 public:
  static constexpr const char* kTypeName = "klikn";
  std::string _dugmes;  // set by the stage; nothing reads it
  void s(std::string dugmes);
};
