/*
 * Looks up each listed function by name in the current context; a missing one throws, leaving the
 * entries after it unset.
 */
#include "platform/backend/gl/GlFunctions.h"

#include <SDL.h>

namespace engine::backend {

void GlFunctions::load() {
#define GUIDE_GL_LOAD(name, upper)                                                      \
  name = reinterpret_cast<PFNGL##upper##PROC>(SDL_GL_GetProcAddress("gl" #name));       \
  if (name == nullptr) throw BackendError("the GL context lacks gl" #name);
  GUIDE_GL_FUNCTIONS(GUIDE_GL_LOAD)
#undef GUIDE_GL_LOAD
}

}  // namespace engine::backend
