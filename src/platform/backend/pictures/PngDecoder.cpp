// PNG through libpng, read a row at a time and shrunk as the rows arrive. An interlaced PNG sends
// its rows in seven passes over the whole picture, so that one is read whole first.
#include <cstring>
#include <vector>

#include <png.h>

#include "platform/backend/pictures/FormatDecoders.h"
#include "platform/backend/pictures/PngTrap.h"
#include "platform/backend/pictures/RowShrinker.h"

namespace engine::backend {
namespace {

struct MemoryReader {
  const png_byte* data = nullptr;
  std::size_t size = 0;
  std::size_t at = 0;
  bool cutShort = false;
};

void readFromMemory(png_structp png, png_bytep out, std::size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (length > reader->size - reader->at) {
    reader->cutShort = true;
    png_error(png, "the file ends early");
  }
  std::memcpy(out, reader->data + reader->at, length);
  reader->at += length;
}

struct Png {
  PngTrap trap{};
  MemoryReader reader;
  png_structp png = nullptr;
  png_infop info = nullptr;

  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  explicit Png(std::string_view bytes) {
    reader.data = reinterpret_cast<const png_byte*>(bytes.data());
    reader.size = bytes.size();
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &trap, onPngError, onPngWarning);
    if (png != nullptr) info = png_create_info_struct(png);
  }
  ~Png() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

// Premultiplied, so filtering and blending never bleed the colour of transparent pixels.
void premultiplyRow(std::uint8_t* rgba, int pixels) {
  for (int x = 0; x < pixels; ++x, rgba += 4) {
    const unsigned a = rgba[3];
    if (a == 255) continue;  // opaque, as most pixels are: premultiplying changes nothing
    for (int c = 0; c < 3; ++c) rgba[c] = static_cast<std::uint8_t>((rgba[c] * a + 127) / 255);
  }
}

}  // namespace

std::optional<DecodedPicture> decodePng(std::string_view bytes, PixelSize declared, PixelSize limit, std::string& error) {
  Png p(bytes);
  if (p.info == nullptr) {
    error = "cannot be decoded: out of memory";
    return std::nullopt;
  }
  auto failed = [&] {
    error = p.reader.cutShort ? std::string(kCutShort) : std::string("cannot be decoded: ") + p.trap.message;
    return std::nullopt;
  };
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0, interlace = 0;
  const bool headerRead = runGuarded(p.trap.jump, [&] {
    png_set_read_fn(p.png, &p.reader, readFromMemory);
    png_read_info(p.png, p.info);
    png_get_IHDR(p.png, p.info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
  });
  if (!headerRead) return failed();

  DecodedPicture out;
  out.source = {static_cast<int>(width), static_cast<int>(height)};
  if (!sizeAsDeclared(declared, out.source, error)) return std::nullopt;
  out.size = fitWithin(out.source, limit);
  int passes = 1;
  std::size_t rowBytes = 0;
  const bool shaped = runGuarded(p.trap.jump, [&] {
    // Every kind of PNG comes out as eight-bit RGBA: palettes and transparency colours expanded,
    // grey made RGB, sixteen bits scaled to eight, opaque pictures given an opaque alpha.
    png_set_expand(p.png);
    png_set_scale_16(p.png);
    png_set_gray_to_rgb(p.png);
    png_set_add_alpha(p.png, 0xFF, PNG_FILLER_AFTER);
    passes = png_set_interlace_handling(p.png);
    png_read_update_info(p.png, p.info);
    rowBytes = png_get_rowbytes(p.png, p.info);
  });
  if (!shaped) return failed();
  const std::size_t w = width;
  if (rowBytes != w * 4) {
    error = "cannot be decoded: its pixels do not come out as RGBA";
    return std::nullopt;
  }

  RowShrinker shrinker(out.source, out.size, out.rgba);
  const int rows = static_cast<int>(height);
  if (passes == 1) {
    std::vector<png_byte> row(rowBytes);
    const bool read = runGuarded(p.trap.jump, [&] {
      for (int y = 0; y < rows; ++y) {
        png_read_row(p.png, row.data(), nullptr);
        premultiplyRow(row.data(), static_cast<int>(width));
        shrinker.push(row.data());
      }
    });
    if (!read) return failed();
  } else {
    // Each pass fills in pixels between those of the passes before, in the same rows.
    std::vector<png_byte> whole(rowBytes * height);
    const bool read = runGuarded(p.trap.jump, [&] {
      for (int pass = 0; pass < passes; ++pass)
        for (std::size_t y = 0; y < height; ++y) png_read_row(p.png, whole.data() + y * rowBytes, nullptr);
    });
    if (!read) return failed();
    for (std::size_t y = 0; y < height; ++y) {
      premultiplyRow(whole.data() + y * rowBytes, static_cast<int>(width));
      shrinker.push(whole.data() + y * rowBytes);
    }
  }
  return out;
}

}  // namespace engine::backend
