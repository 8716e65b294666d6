/*
 * Joins a fault's place and description into the text its exception carries.
 */
#include "platform/io/DataFileError.h"

namespace engine {

std::string placeInFile(const std::string& file, int line, int column, const std::string& what) {
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
}

// Failure gets the text with the place in front; message keeps what alone.
DataFileError::DataFileError(const std::string& f, int l, int c, const std::string& what)
    : Failure(placeInFile(f, l, c, what)), file(f), line(l), column(c),
      message(what) {}

}  // namespace engine
