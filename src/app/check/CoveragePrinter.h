#pragma once
#include <ostream>

#include "app/check/Coverage.h"

namespace guide::check {

// A table of documents by languages, then each language's share of its own pictures, sounds and
// clips; for people.
void printCoverageText(const Coverage& coverage, std::ostream& out);

// The same as one JSON object, for tools.
void printCoverageJson(const Coverage& coverage, std::ostream& out);

}  // namespace guide::check
