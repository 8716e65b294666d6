/*
 * Writes a frame of RGB bytes to a PNG file through libpng. writePng() checks the buffer against
 * the size, opens the file, then encodes row by row inside a guarded step, because libpng reports
 * fatal errors by jumping out. The file and the libpng structures belong to objects outside that
 * step, so each way out releases them.
 */
#include "platform/backend/pictures/PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/backend/pictures/FormatDecoders.h"
#include "platform/backend/pictures/PngTrap.h"

namespace engine::backend {
namespace {

// Screenshots are written by the hundred: the fastest compression with one filter for every row
// encodes several times faster than the library's default for files about a quarter larger.
constexpr int kCompressionLevel = 1;
constexpr int kRowFilter = PNG_FILTER_UP;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Owns both libpng structures. It cannot be copied: libpng keeps the address of trap, and a copy
// would free the same structures again.
struct PngWriter {
  PngTrap trap{};
  png_structp png = nullptr;
  png_infop info = nullptr;

  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  PngWriter() {
    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &trap, onPngError, onPngWarning);
    if (png != nullptr) info = png_create_info_struct(png);
  }
  ~PngWriter() { png_destroy_write_struct(&png, info != nullptr ? &info : nullptr); }
};

}  // namespace

bool writePng(const std::filesystem::path& file, PixelSize size, const std::vector<std::uint8_t>& rgb,
              std::string& error) {
  // Rows are read straight from rgb, so its length must match exactly: 100x50 needs 15000 bytes.
  if (size.width <= 0 || size.height <= 0 ||
      rgb.size() != static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 3) {
    error = "no frame to write";
    return false;
  }
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
  if (!out) {
    error = std::string("cannot be written: ") + std::strerror(errno);
    return false;
  }
  PngWriter w;
  if (w.info == nullptr) {
    error = "cannot be written: out of memory";
    return false;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(size.width) * 3;
  // A jump out of this step runs no destructors, so nothing that needs one is created inside it.
  const bool encoded = runGuarded(w.trap.jump, [&] {
    png_init_io(w.png, out.get());
    png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(size.width), static_cast<png_uint_32>(size.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(w.png, kCompressionLevel);
    png_set_filter(w.png, PNG_FILTER_TYPE_BASE, kRowFilter);
    png_write_info(w.png, w.info);
    for (std::size_t y = 0; y < static_cast<std::size_t>(size.height); ++y)
      png_write_row(w.png, rgb.data() + y * rowBytes);
    png_write_end(w.png, nullptr);
  });
  // A full disc shows when the buffered rest is written out.
  const bool flushed = std::fflush(out.get()) == 0 && std::ferror(out.get()) == 0;
  if (!encoded || !flushed) {
    error =
        encoded ? "cannot be written: the disc refused the data" : std::string("cannot be written: ") + w.trap.message;
    // Closed before removal, since some systems will not delete an open file. The error_code form
    // keeps a failed removal from throwing.
    out.reset();
    std::error_code ec;
    std::filesystem::remove(file, ec);  // no half-written picture left behind
    return false;
  }
  // Closing can still report a failed write, so its result is checked; release() keeps the
  // pointer's deleter from closing the file again.
  if (std::fclose(out.release()) != 0) {
    error = "cannot be written: the disc refused the data";
    return false;
  }
  return true;
}

}  // namespace engine::backend
