#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Failure.h"

namespace engine {

// A small element tree for the engine's own data files (stages and templates). Text content is
// not kept: these files carry everything in attributes.
struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<std::unique_ptr<XmlElement>> children;
  int line = 0;
  int column = 0;
  bool hasText = false;  // non-blank character data directly inside

  const std::string* attribute(std::string_view key) const;
};

// A data file that is not well-formed, or that breaks the file's rules: "file:line:col: what".
class DataFileError : public Failure {
 public:
  DataFileError(const std::string& file, int line, int column, const std::string& what);
  std::string file;
  int line;
  int column;
  std::string message;
};

// Parses with expat; no DTD and no external entity is ever loaded.
std::unique_ptr<XmlElement> parseXmlTree(std::string_view text, const std::string& fileName);

}  // namespace engine
