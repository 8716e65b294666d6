// JPEG through libjpeg-turbo, which can decode at a half, a quarter or an eighth of the size
// directly from the compressed blocks; the last step to the exact size is ours, row by row.
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstring>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/backend/pictures/FormatDecoders.h"
#include "platform/backend/pictures/RowShrinker.h"

namespace engine::backend {
namespace {

// The library reports a fatal error by calling error_exit, which must not return: it jumps back
// to the guarded step. First member, so the library's pointer to the manager is one to the trap.
struct JpegTrap {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool cutShort;
};

[[noreturn]] void onError(j_common_ptr info) {
  auto* trap = reinterpret_cast<JpegTrap*>(info->err);
  (*info->err->format_message)(info, trap->message);
  std::longjmp(trap->jump, 1);
}

void onMessage(j_common_ptr info, int level) {
  // Warnings (level -1) let the decode go on; the one that matters is the data ending before
  // the picture does, where the library fills the rest with grey.
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) reinterpret_cast<JpegTrap*>(info->err)->cutShort = true;
}

struct Jpeg {
  jpeg_decompress_struct info{};
  JpegTrap trap{};
  bool made = false;

  Jpeg() {
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = onError;
    trap.manager.emit_message = onMessage;
  }
  ~Jpeg() {
    if (made) jpeg_destroy_decompress(&info);
  }
  Jpeg(const Jpeg&) = delete;
  Jpeg& operator=(const Jpeg&) = delete;
};

// Four-colour JPEGs come from print work; those with an Adobe marker store the inks inverted.
void cmykToRgba(std::uint8_t* row, int pixels, bool inverted) {
  for (int x = 0; x < pixels; ++x, row += 4) {
    unsigned c = row[0], m = row[1], y = row[2], k = row[3];
    if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    row[0] = static_cast<std::uint8_t>((c * k + 127) / 255);
    row[1] = static_cast<std::uint8_t>((m * k + 127) / 255);
    row[2] = static_cast<std::uint8_t>((y * k + 127) / 255);
    row[3] = 255;
  }
}

// The strongest of the library's reductions (an eighth, a quarter, a half, none) that still
// leaves at least the pixels the result needs.
unsigned reductionFor(PixelSize source, PixelSize result) {
  unsigned denominator = 8;
  auto scaled = [&](int side) { return (static_cast<unsigned>(side) + denominator - 1) / denominator; };
  while (denominator > 1 && (scaled(source.width) < static_cast<unsigned>(result.width) ||
                             scaled(source.height) < static_cast<unsigned>(result.height)))
    denominator /= 2;
  return denominator;
}

}  // namespace

std::optional<DecodedPicture> decodeJpeg(std::string_view bytes, PixelSize declared, PixelSize limit, std::string& error) {
  Jpeg jpeg;
  jpeg_decompress_struct& info = jpeg.info;
  auto failed = [&] {
    if (jpeg.trap.cutShort || jpeg.trap.message[0] == 0)
      error = kCutShort;
    else
      error = std::string("cannot be decoded: ") + jpeg.trap.message;
    return std::nullopt;
  };
  const bool headerRead = runGuarded(jpeg.trap.jump, [&] {
    jpeg_create_decompress(&info);
    jpeg.made = true;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
  });
  if (!headerRead) return failed();

  DecodedPicture out;
  out.source = {static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
  if (!sizeAsDeclared(declared, out.source, error)) return std::nullopt;
  out.size = fitWithin(out.source, limit);
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  info.scale_num = 1;
  info.scale_denom = reductionFor(out.source, out.size);
  if (!runGuarded(jpeg.trap.jump, [&] { jpeg_start_decompress(&info); })) return failed();

  const PixelSize decoded{static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
  out.size = fitWithin(out.size, decoded);  // the library never gives less than asked, but be sure
  std::vector<std::uint8_t> row(static_cast<std::size_t>(decoded.width) * 4);
  RowShrinker shrinker(decoded, out.size, out.rgba);
  const bool rowsRead = runGuarded(jpeg.trap.jump, [&] {
    while (info.output_scanline < info.output_height) {
      JSAMPROW rows[1] = {row.data()};
      if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
      if (cmyk) cmykToRgba(row.data(), decoded.width, info.saw_Adobe_marker != 0);
      shrinker.push(row.data());
    }
    jpeg_finish_decompress(&info);
  });
  if (!rowsRead || jpeg.trap.cutShort || !shrinker.complete()) return failed();
  return out;
}

}  // namespace engine::backend
