#pragma once
#include "platform/backend/gl/GlContext.h"
#include "platform/backend/gl/GlFunctions.h"

namespace engine::backend {

enum class QuadShading {
  Textured,  // premultiplied colour times the texture on unit 0
  Solid,     // the colour alone, nothing sampled
};

// A shader of the interface's quads. A draw call uses one of the two, so a fragment samples one
// texture at most: software rasterisers run every branch of a shader, so choosing among several
// textures in the shader would sample them all.
class QuadProgram {
 public:
  QuadProgram(GlFunctions& gl, GlFlavour flavour, QuadShading shading);  // throws BackendError with the compile log
  QuadProgram(const QuadProgram&) = delete;
  QuadProgram& operator=(const QuadProgram&) = delete;
  ~QuadProgram();

  void use(float targetWidth, float targetHeight);

 private:
  GlFunctions& gl_;
  GLuint program_ = 0;
  GLint target_ = -1;
};

}  // namespace engine::backend
