/*
 * Writes small picture files for decoder tests and gives them a folder that vanishes with its
 * owner. A test makes a TempFolder, joins a file name to its path and hands that to one of the
 * writers, which report success as a bool and leave nothing open. writePicture fills flat colours
 * on an SDL surface and picks the encoder by the extension. writePng and writeJpeg take RGBA
 * bytes, four to a pixel, and drive libpng and libjpeg directly to reach storage kinds the SDL
 * savers do not offer.
 */
#pragma once
// Pictures made on the fly for tests, in a temporary folder that goes with the fixture.
#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <webp/encode.h>

#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/core/Math.h"

namespace engine::backend::fixtures {

// Owns one folder on disk: made by the constructor, removed with its contents by the destructor.
// It must outlive whatever still reads files in it.
class TempFolder {
 public:
  TempFolder() {
    // Shared by all instances in the process, and atomic so that two threads cannot draw the same
    // number. The process id in the name keeps test programs running side by side apart.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("guide-backend-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // With an error code remove_all does not throw on a file system error; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the same folder a second time, while the other owner may still be using
  // it.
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
    // Adding a half rounds to the nearest byte instead of down: 0.5 gives 127.5 + 0.5 = 128.
    // Channels have to lie within 0 to 1 to fit a byte.
    auto b = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    return std::array<Uint8, 4>{b(k.r), b(k.g), b(k.b), b(k.a)};
  };
  const auto lower = bytes(c);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, lower[0], lower[1], lower[2], lower[3]));
  if (upper != nullptr) {
    const auto top = bytes(*upper);
    // The division rounds down, so with an odd height the middle row keeps the lower colour: of 5
    // rows, 2 are upper and 3 lower.
    SDL_Rect half{0, 0, w, h / 2};
    SDL_FillRect(s, &half, SDL_MapRGBA(s->format, top[0], top[1], top[2], top[3]));
  }
  const std::string name = file.string();
  if (file.extension() == ".webp") {
    std::uint8_t* encoded = nullptr;
    const auto* pixels = static_cast<const std::uint8_t*>(s->pixels);
    // Lossy at quality 90, so tests must compare the colours with some slack. A failed encoding
    // gives size 0, which makes the return value false.
    const std::size_t size = WebPEncodeRGBA(pixels, w, h, s->pitch, 90, &encoded);
    SDL_FreeSurface(s);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(encoded), static_cast<std::streamsize>(size));
    WebPFree(encoded);
    return size > 0 && out.good();
  }
  // Only the exact extension .jpg selects JPEG; other names, .jpeg among them, get PNG data.
  const bool jpeg = file.extension() == ".jpg";
  const int result = jpeg ? IMG_SaveJPG(s, name.c_str(), 95) : IMG_SavePNG(s, name.c_str());
  SDL_FreeSurface(s);
  return result == 0;
}

// The kinds of PNG file a decoder must read alike.
enum class PngKind { Rgba, Rgb, Grey, Grey16, InterlacedRgba };

// A PNG of the given RGBA pixels (rows top first), stored as that kind: grey takes the red.
inline bool writePng(const std::filesystem::path& file, int w, int h, const std::vector<std::uint8_t>& rgba, PngKind kind) {
  FILE* f = std::fopen(file.string().c_str(), "wb");
  if (f == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, so this has to stand before the calls that
  // write.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  const bool grey = kind == PngKind::Grey || kind == PngKind::Grey16;
  const int channels = grey ? 1 : kind == PngKind::Rgb ? 3 : 4;
  const int depth = kind == PngKind::Grey16 ? 16 : 8;
  const int colour = grey ? PNG_COLOR_TYPE_GRAY : channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA;
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), depth, colour,
               kind == PngKind::InterlacedRgba ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Bytes in a row without padding: 10 pixels of Grey16 take 10 * 1 * 16 / 8 = 20, of Rgb 10 * 3 *
  // 8 / 8 = 30.
  const std::size_t rowBytes = static_cast<std::size_t>(w * channels * depth / 8);
  std::vector<png_byte> rows(rowBytes * static_cast<std::size_t>(h));
  std::vector<png_bytep> pointers;
  for (std::size_t y = 0; y < static_cast<std::size_t>(h); ++y) {
    png_byte* row = rows.data() + y * rowBytes;
    // The pointers stay valid because rows got its full size above and is not resized afterwards.
    pointers.push_back(row);
    for (std::size_t x = 0; x < static_cast<std::size_t>(w); ++x) {
      const std::uint8_t* p = rgba.data() + (y * static_cast<std::size_t>(w) + x) * 4;
      if (depth == 16) {
        row[x * 2] = row[x * 2 + 1] = p[0];  // v * 257, big-endian
      } else {
        // Copies the leading channels of the pixel: Rgb drops the alpha, and Grey, with one
        // channel, takes just the red.
        for (int c = 0; c < channels; ++c) row[x * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = p[c];
      }
    }
  }
  png_set_rows(png, info, pointers.data());
  // The whole picture is handed over at once, so libpng can run the seven Adam7 passes over the
  // rows itself.
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes what is still buffered, so a full disk may show only here.
  return std::fclose(f) == 0;
}

// The kinds of JPEG file beside the usual baseline one.
enum class JpegKind { Progressive, Grey, AdobeCmyk };

// A JPEG of the given RGBA pixels: grey takes the red; CMYK stores the inks inverted, as files
// with an Adobe marker do.
inline bool writeJpeg(const std::filesystem::path& file, int w, int h, const std::vector<std::uint8_t>& rgba, JpegKind kind) {
  FILE* f = std::fopen(file.string().c_str(), "wb");
  if (f == nullptr) return false;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // Has to be set before jpeg_create_compress, which already reports its errors through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, f);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = kind == JpegKind::Grey ? 1 : kind == JpegKind::AdobeCmyk ? 4 : 3;
  info.in_color_space = kind == JpegKind::Grey ? JCS_GRAYSCALE : kind == JpegKind::AdobeCmyk ? JCS_CMYK : JCS_RGB;
  // Derives the stored colour space from in_color_space, so it comes after that is set and before
  // the quality and progression, which it would reset. For CMYK input it also turns the Adobe
  // marker on.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (kind == JpegKind::Progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(w * info.input_components));
  // jpeg_write_scanlines moves next_scanline on, which ends the loop; the one row buffer is filled
  // afresh for each line.
  while (info.next_scanline < info.image_height) {
    const std::uint8_t* p = rgba.data() + static_cast<std::size_t>(info.next_scanline) * static_cast<std::size_t>(w) * 4;
    for (std::size_t x = 0; x < static_cast<std::size_t>(w); ++x, p += 4) {
      JSAMPLE* out = row.data() + x * static_cast<std::size_t>(info.input_components);
      if (kind == JpegKind::Grey) {
        out[0] = p[0];
      } else if (kind == JpegKind::AdobeCmyk) {
        const std::uint8_t k = std::max({p[0], p[1], p[2]});  // inverted ink: the lightest channel
        // Scales the colour up by the lightest channel, so that ink times k / 255 gives it back:
        // (200, 100, 50) has k = 200 and stores 255, 127, 63, 200. Black has k = 0 and would
        // divide by zero.
        for (int c = 0; c < 3; ++c) out[c] = static_cast<JSAMPLE>(k == 0 ? 0 : p[c] * 255 / k);
        out[3] = k;
      } else {
        for (int c = 0; c < 3; ++c) out[c] = p[c];
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(f) == 0;
}

}  // namespace engine::backend::fixtures
