#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The bytes of a whole file, or why it was not read: a phrase to follow the file's name ("is a
// FIFO, not a regular file").
struct FileBytes {
  std::optional<std::string> bytes;
  std::string why;
};

// Reads a regular file of at most maxBytes. The file is opened without waiting (a FIFO or a device
// at the path never blocks the caller) and refused unless it is a regular file, so no special file
// is ever read. Safe from any thread.
FileBytes readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

// What a file of this type is called in a refusal ("a FIFO"); none for a regular file.
std::optional<std::string> specialFileKind(std::filesystem::file_type type);

// "12.3 MB", for messages about sizes.
std::string byteCount(std::size_t bytes);

}  // namespace engine
