#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

namespace engine {

// A texture for frames that change, such as a video's pictures; 0 is none.
using StreamTextureId = std::uint32_t;

// The pixels of one such frame: RGBA, rows top first, opaque or premultiplied.
struct StreamFrame {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// A stream texture id no other stream of the process has.
inline StreamTextureId newStreamTextureId() {
  static std::atomic<StreamTextureId> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
