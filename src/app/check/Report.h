#pragma once
#include <string>
#include <vector>

#include "app/check/Finding.h"

namespace guide::check {

// The findings of one check. The same fault can be met twice (a document opened by two tiles, or
// read under two kinds with the same result); it is kept once.
class Report {
 public:
  void add(Finding finding);
  void error(const std::string& file, int line, int column, std::string message);
  void warning(const std::string& file, int line, int column, std::string message);

  // By file, then position, then message; duplicates removed.
  std::vector<Finding> findings() const;
  bool hasErrors() const;

 private:
  std::vector<Finding> findings_;
};

}  // namespace guide::check
