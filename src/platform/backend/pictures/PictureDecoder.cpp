#include "platform/backend/pictures/PictureDecoder.h"

#include "platform/backend/pictures/PictureHeader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

namespace engine::backend {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Which source pixels one result pixel covers, and how much of each.
struct Span {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Span> spansFor(int from, int to) {
  std::vector<Span> spans(static_cast<std::size_t>(to));
  const double scale = static_cast<double>(from) / to;
  for (int o = 0; o < to; ++o) {
    const double a = o * scale, b = std::min<double>(from, (o + 1) * scale);
    Span& s = spans[static_cast<std::size_t>(o)];
    s.first = std::clamp(static_cast<int>(std::floor(a)), 0, from - 1);
    for (int i = s.first; i < from && i < b; ++i) {
      const double overlap = std::min<double>(i + 1, b) - std::max<double>(i, a);
      if (overlap > 0) s.weights.push_back(static_cast<float>(overlap / scale));
    }
    if (s.weights.empty()) s.weights.push_back(1.0f);
  }
  return spans;
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

std::vector<std::uint8_t> shrinkRgba(const std::vector<std::uint8_t>& rgba, PixelSize from, PixelSize to) {
  const auto fw = static_cast<std::size_t>(from.width), tw = static_cast<std::size_t>(to.width);
  std::vector<std::uint8_t> out(tw * static_cast<std::size_t>(to.height) * 4);
  if (to.width <= 0 || to.height <= 0 || rgba.size() < fw * static_cast<std::size_t>(from.height) * 4) return out;
  const std::vector<Span> columns = spansFor(from.width, to.width);
  const std::vector<Span> rows = spansFor(from.height, to.height);
  std::vector<float> row(tw * 4), sum(tw * 4);
  // Plain pointers in the loops over every source pixel: unoptimised builds (the sanitizers')
  // would otherwise spend most of a photograph's decode in calls to the vectors' operators.
  const std::size_t values = sum.size();
  for (std::size_t oy = 0; oy < rows.size(); ++oy) {
    float* const total = sum.data();
    std::fill(total, total + values, 0.0f);
    const Span& rs = rows[oy];
    for (std::size_t k = 0; k < rs.weights.size(); ++k) {
      const std::uint8_t* src = rgba.data() + (static_cast<std::size_t>(rs.first) + k) * fw * 4;
      float* r = row.data();
      for (std::size_t ox = 0; ox < tw; ++ox, r += 4) {
        const Span& cs = columns[ox];
        const float* w = cs.weights.data();
        const std::uint8_t* p = src + static_cast<std::size_t>(cs.first) * 4;
        float a0 = 0, a1 = 0, a2 = 0, a3 = 0;
        for (std::size_t j = 0, n = cs.weights.size(); j < n; ++j, p += 4) {
          a0 += w[j] * p[0];
          a1 += w[j] * p[1];
          a2 += w[j] * p[2];
          a3 += w[j] * p[3];
        }
        r[0] = a0;
        r[1] = a1;
        r[2] = a2;
        r[3] = a3;
      }
      const float w = rs.weights[k];
      const float* filtered = row.data();
      for (std::size_t i = 0; i < values; ++i) total[i] += w * filtered[i];
    }
    std::uint8_t* dst = out.data() + oy * tw * 4;
    for (std::size_t i = 0; i < values; ++i) dst[i] = toByte(total[i]);
  }
  return out;
}

std::optional<DecodedPicture> decodePicture(std::string_view bytes, PixelSize limit, std::string& error) {
  static std::once_flag formats;
  std::call_once(formats, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); });
  // Before any buffer is made: a header can claim any size, and the decoder would believe it.
  if (auto refusal = pictureRefusal(readPictureHeader(bytes))) {
    error = std::move(*refusal);
    return std::nullopt;
  }
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "is too large a file";
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr loaded(rw != nullptr ? IMG_Load_RW(rw, 1) : nullptr);
  if (!loaded) {
    error = std::string("cannot be decoded: ") + IMG_GetError();
    return std::nullopt;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  loaded.reset();
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
    error = std::string("cannot be converted: ") + SDL_GetError();
    return std::nullopt;
  }
  DecodedPicture out;
  out.source = {rgba->w, rgba->h};
  const auto w = static_cast<std::size_t>(rgba->w), h = static_cast<std::size_t>(rgba->h);
  std::vector<std::uint8_t> pixels(w * h * 4);
  // Premultiplied, so filtering and blending never bleed the colour of transparent pixels.
  for (std::size_t y = 0; y < h; ++y) {
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + y * static_cast<std::size_t>(rgba->pitch);
    std::uint8_t* dst = pixels.data() + y * w * 4;
    for (std::size_t x = 0; x < w; ++x) {
      const unsigned a = src[x * 4 + 3];
      if (a == 255) {  // opaque, as every photograph is: premultiplying changes nothing
        std::memcpy(dst + x * 4, src + x * 4, 4);
        continue;
      }
      for (std::size_t c = 0; c < 3; ++c) dst[x * 4 + c] = static_cast<std::uint8_t>((src[x * 4 + c] * a + 127) / 255);
      dst[x * 4 + 3] = static_cast<std::uint8_t>(a);
    }
  }
  rgba.reset();
  out.size = fitWithin(out.source, limit);
  out.rgba = out.size == out.source ? std::move(pixels) : shrinkRgba(pixels, out.source, out.size);
  return out;
}

}  // namespace engine::backend
