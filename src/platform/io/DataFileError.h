#pragma once
#include <string>

#include "platform/core/Failure.h"

namespace engine {

// "file:line:col: what", the one way a place in a data file is told.
std::string placeInFile(const std::string& file, int line, int column, const std::string& what);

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
