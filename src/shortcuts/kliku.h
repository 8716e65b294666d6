#pragma once
#include <string>

#include "platform/core/Component.h"

// A button shortcut: opens an external web page in the system browser; the app stays where it is.
class kliku : public engine::Component {
 public:
  static constexpr const char* kTypeName = "kliku";
  // The page it opens; a stage may set another.
  std::string address = "https://example.org/";
  void k3();
};
