#include "platform/backend/gl/DriverPinning.h"

#include <dlfcn.h>
#include <link.h>

#include <array>
#include <string_view>

namespace engine::backend {
namespace {

bool isGlDriver(std::string_view path) {
  static constexpr std::array<std::string_view, 8> marks{"/dri/", "libEGL", "libGLES", "libGLX", "libGL.",
                                                         "libglapi", "libGLdispatch", "libLLVM"};
  for (std::string_view m : marks)
    if (path.find(m) != std::string_view::npos) return true;
  return false;
}

}  // namespace

void keepGlDriversLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name != nullptr && isGlDriver(info->dlpi_name)) {
          // NOLOAD with NODELETE marks an object already loaded as never to be unloaded; the
          // extra reference this takes is never given back on purpose.
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

}  // namespace engine::backend
