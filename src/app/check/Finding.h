#pragma once
#include <string>

namespace guide::check {

enum class Severity { Error, Warning };

// One fault of the content, where an author can find it. Line and column are 1-based; both are 0
// for a fault of a whole file (a picture, a missing folder).
struct Finding {
  std::string file;  // relative to the content folder when inside it
  int line = 0;
  int column = 0;
  Severity severity = Severity::Error;
  std::string message;
};

}  // namespace guide::check
