#pragma once
#include <string>

#include "platform/core/Component.h"

// A button shortcut: performs "list" with the argument as data, with no caller.
class klik : public engine::Component {
 public:
  static constexpr const char* kTypeName = "klik";
  std::string _dugme;  // set by the stage; nothing reads it
  void k(std::string dugme);
};
