#pragma once
#include <string>

#include "platform/core/Component.h"

// A button shortcut: performs "video" with the argument (the clip or address) as data, with no caller.
class klikv : public engine::Component {
 public:
  static constexpr const char* kTypeName = "klikv";
  std::string _dugme3;  // set by the stage; nothing reads it
  void k3(std::string dugme3);
};
