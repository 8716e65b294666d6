#pragma once
#include <filesystem>
#include <ostream>

namespace guide {

// `guide check DIR`: reads a guide's settings and every screen document in every language, under
// the kind of every action that opens it, and reports what would go wrong on a device, one line
// per fault in compiler style ("file:line:col: error: message", the file relative to DIR), or as
// one JSON array for tools. Returns 1 when there is an error, 0 when there are only warnings or none.
int runCheck(const std::filesystem::path& contentDir, const std::filesystem::path& appResources, bool json,
             std::ostream& out);

// `guide check DIR --coverage`: how far each language is translated (see check/Coverage.h), as a
// table or one JSON object. Returns 0: missing translations are the guide's state, not a fault.
int runCoverage(const std::filesystem::path& contentDir, const std::filesystem::path& appResources, bool json,
                std::ostream& out);

}  // namespace guide
