#pragma once
#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace engine::backend {

// libpng reports a fatal error by calling the error function, which must not return: it jumps
// back to the guarded step (runGuarded), with the library's message kept here.
struct PngTrap {
  std::jmp_buf jump;
  char message[128];
};

[[noreturn]] inline void onPngError(png_structp png, png_const_charp message) {
  auto* trap = static_cast<PngTrap*>(png_get_error_ptr(png));
  std::snprintf(trap->message, sizeof trap->message, "%s", message != nullptr ? message : "");
  std::longjmp(trap->jump, 1);
}

inline void onPngWarning(png_structp, png_const_charp) {}  // damage the library can mend is not worth a line

}  // namespace engine::backend
