#pragma once
// Pictures made on the fly for tests, in a temporary folder that goes with the fixture.
#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/core/Math.h"

namespace engine::backend::fixtures {

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("guide-backend-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A picture of one colour; the upper half in the second colour when one is given.
inline bool writePicture(const std::filesystem::path& file, int w, int h, Color c, const Color* upper = nullptr) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return false;
  auto bytes = [](Color k) {
    auto b = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    return std::array<Uint8, 4>{b(k.r), b(k.g), b(k.b), b(k.a)};
  };
  const auto lower = bytes(c);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, lower[0], lower[1], lower[2], lower[3]));
  if (upper != nullptr) {
    const auto top = bytes(*upper);
    SDL_Rect half{0, 0, w, h / 2};
    SDL_FillRect(s, &half, SDL_MapRGBA(s->format, top[0], top[1], top[2], top[3]));
  }
  const std::string name = file.string();
  const bool jpeg = file.extension() == ".jpg";
  const int result = jpeg ? IMG_SaveJPG(s, name.c_str(), 95) : IMG_SavePNG(s, name.c_str());
  SDL_FreeSurface(s);
  return result == 0;
}

}  // namespace engine::backend::fixtures
