#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/pictures/PixelSize.h"

namespace engine::backend {

// Writes RGB bytes (rows top first) as a PNG; false with the reason in error when it cannot.
bool writePng(const std::filesystem::path& file, PixelSize size, const std::vector<std::uint8_t>& rgb,
              std::string& error);

}  // namespace engine::backend
