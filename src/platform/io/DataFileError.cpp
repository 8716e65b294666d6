#include "platform/io/DataFileError.h"

namespace engine {

DataFileError::DataFileError(const std::string& f, int l, int c, const std::string& what)
    : Failure(f + ":" + std::to_string(l) + ":" + std::to_string(c) + ": " + what), file(f), line(l), column(c),
      message(what) {}

}  // namespace engine
