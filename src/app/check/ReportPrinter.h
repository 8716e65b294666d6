#pragma once
#include <ostream>
#include <vector>

#include "app/check/Finding.h"

namespace guide::check {

// "file:line:col: error: message" a line ("file: warning: message" for a whole file), then a
// count of errors and warnings.
void printText(const std::vector<Finding>& findings, std::ostream& out);

// One JSON array of {"file", "line", "column", "severity", "message"}.
void printJson(const std::vector<Finding>& findings, std::ostream& out);

}  // namespace guide::check
