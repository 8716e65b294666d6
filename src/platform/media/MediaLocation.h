#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Where a clip or a sound is read from: a file the resource store found, or a web address. The
// decoders read an address through the network with http and https only.
struct MediaLocation {
  std::filesystem::path file;
  std::string address;

  MediaLocation() = default;
  MediaLocation(std::filesystem::path f) : file(std::move(f)) {}  // NOLINT: a file is a place too
  static MediaLocation web(std::string address) {
    MediaLocation m;
    m.address = std::move(address);
    return m;
  }
  bool isWeb() const { return !address.empty(); }
  bool operator==(const MediaLocation&) const = default;
  // For log lines: the file's name, or the address.
  std::string name() const { return isWeb() ? address : file.filename().string(); }
};

}  // namespace engine
