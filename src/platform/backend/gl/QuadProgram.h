#pragma once
#include "platform/backend/gl/GlContext.h"
#include "platform/backend/gl/GlFunctions.h"

namespace engine::backend {

// The one shader of the interface: premultiplied colour times one of eight textures, chosen per
// vertex so quads with different textures share a draw call.
class QuadProgram {
 public:
  static constexpr int kTextureSlots = 8;

  QuadProgram(GlFunctions& gl, GlFlavour flavour);  // throws BackendError with the compile log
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
