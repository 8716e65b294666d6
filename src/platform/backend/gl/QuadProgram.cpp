/*
 * Draws flat quads whose corners are given in pixels, with one vertex shader shared by a textured
 * and a solid fragment shader. use makes the program current and sets the target size, so it has
 * to run before the draws and again when that size changes.
 */
#include "platform/backend/gl/QuadProgram.h"

#include "platform/backend/gl/ShaderProgram.h"

namespace engine::backend {
namespace {

// Pixels become clip space with y running up: in a 200 by 100 target, (0, 0) goes to (-1, -1) and
// (150, 50) to (0.5, 0).
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTarget;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kTextured = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

constexpr const char* kSolid = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace

QuadProgram::QuadProgram(GlFunctions& gl, GlFlavour flavour, QuadShading shading) : gl_(gl) {
  program_ = linkProgram(gl, flavour, kVertex, shading == QuadShading::Textured ? kTextured : kSolid);
  target_ = gl.GetUniformLocation(program_, "uTarget");
  // The solid shader has no sampler to set. Unit 0 is the one Renderer::drawBatches binds textures
  // on.
  if (shading == QuadShading::Textured) {
    gl.UseProgram(program_);
    gl.Uniform1i(gl.GetUniformLocation(program_, "uTexture"), 0);
  }
}

QuadProgram::~QuadProgram() { gl_.DeleteProgram(program_); }

void QuadProgram::use(float targetWidth, float targetHeight) {
  gl_.UseProgram(program_);
  gl_.Uniform2f(target_, targetWidth, targetHeight);
}

}  // namespace engine::backend
