#pragma once
#include "platform/backend/gl/GlContext.h"
#include "platform/backend/gl/GlFunctions.h"

namespace engine::backend {

// Compiles and links a program from the bodies of its two shaders, each given the version line
// of the context's flavour. Throws BackendError with the compiler's log.
GLuint linkProgram(GlFunctions& gl, GlFlavour flavour, const char* vertexBody, const char* fragmentBody);

}  // namespace engine::backend
