#pragma once
#include <csetjmp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/pictures/PictureDecoder.h"
#include "platform/backend/pictures/PictureHeader.h"

namespace engine::backend {

// One decoder a format, each through that format's library, each giving premultiplied RGBA that
// fits the limit without holding the picture at its full size where the format allows: JPEG
// decodes at a half, a quarter or an eighth in the library, PNG is shrunk row by row as it is
// read, WebP is scaled by its library while it decodes. Declared is the size the header gave
// (pictureRefusal() accepted it); a file that the library reads as another size is refused. On
// failure: none, and error says why as a phrase to follow the file's name.
std::optional<DecodedPicture> decodeJpeg(std::string_view bytes, PixelSize declared, PixelSize limit, std::string& error);
std::optional<DecodedPicture> decodePng(std::string_view bytes, PixelSize declared, PixelSize limit, std::string& error);
std::optional<DecodedPicture> decodeWebp(std::string_view bytes, PixelSize declared, PixelSize limit, std::string& error);

// True when the library reads the size the header declared; otherwise says so in error.
inline bool sizeAsDeclared(PixelSize declared, PixelSize read, std::string& error) {
  if (read == declared) return true;
  error = "cannot be decoded: its header declares one size and its picture has another";
  return false;
}

// Runs one step of calls into a C decoding library that reports a fatal error by a longjmp to
// jump; false when it did. The jump leaves the step, so a step keeps nothing that needs
// destroying: what it fills lives outside.
template <class Step>
bool runGuarded(std::jmp_buf& jump, Step&& step) {
  if (setjmp(jump) != 0) return false;
  step();
  return true;
}

}  // namespace engine::backend
