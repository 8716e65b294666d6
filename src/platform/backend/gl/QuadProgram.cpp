#include "platform/backend/gl/QuadProgram.h"

#include "platform/backend/gl/ShaderProgram.h"

namespace engine::backend {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSlot;
uniform vec2 uTarget;
out vec2 vUv;
out vec4 vColor;
flat out int vSlot;
void main() {
  vUv = aUv;
  vColor = aColor;
  vSlot = int(aSlot + 0.5);
  gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Sampler arrays take only constant indices here, hence the chain.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in int vSlot;
uniform sampler2D uTextures[8];
out vec4 fragColor;
vec4 texel() {
  if (vSlot == 0) return texture(uTextures[0], vUv);
  if (vSlot == 1) return texture(uTextures[1], vUv);
  if (vSlot == 2) return texture(uTextures[2], vUv);
  if (vSlot == 3) return texture(uTextures[3], vUv);
  if (vSlot == 4) return texture(uTextures[4], vUv);
  if (vSlot == 5) return texture(uTextures[5], vUv);
  if (vSlot == 6) return texture(uTextures[6], vUv);
  return texture(uTextures[7], vUv);
}
void main() { fragColor = texel() * vColor; }
)";

}  // namespace

QuadProgram::QuadProgram(GlFunctions& gl, GlFlavour flavour) : gl_(gl) {
  program_ = linkProgram(gl, flavour, kVertex, kFragment);
  target_ = gl.GetUniformLocation(program_, "uTarget");
  gl.UseProgram(program_);
  const GLint units[kTextureSlots] = {0, 1, 2, 3, 4, 5, 6, 7};
  gl.Uniform1iv(gl.GetUniformLocation(program_, "uTextures"), kTextureSlots, units);
}

QuadProgram::~QuadProgram() { gl_.DeleteProgram(program_); }

void QuadProgram::use(float targetWidth, float targetHeight) {
  gl_.UseProgram(program_);
  gl_.Uniform2f(target_, targetWidth, targetHeight);
}

}  // namespace engine::backend
