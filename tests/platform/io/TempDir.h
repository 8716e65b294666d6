/*
 * Gives a test its own folder on disc for as long as the object lives.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder under the system's temporary folder, removed with its contents.
struct TempDir {
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "guide-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so it needs a writable string.
    path = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    // With an error code remove_all reports failure instead of throwing from a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  void write(const std::string& relative, const std::string& text) const {
    const auto p = path / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  std::filesystem::path path;
};
