#pragma once
#include <string>

#include "platform/core/Failure.h"

namespace engine {

// A data file that is not well-formed, or that breaks the file's rules: "file:line:col: what".
class DataFileError : public Failure {
 public:
  DataFileError(const std::string& file, int line, int column, const std::string& what);
  std::string file;
  int line;
  int column;
  std::string message;
};

}  // namespace engine
