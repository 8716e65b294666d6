#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace guide::testing {

// The whole file, byte for byte; empty when it cannot be read.
inline std::string fileContents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace guide::testing
