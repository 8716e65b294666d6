#include "platform/backend/gl/QuadProgram.h"

#include <string>
#include <vector>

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

std::string header(GlFlavour flavour) {
  return flavour == GlFlavour::Es30 ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                    : "#version 330 core\n";
}

GLuint compile(GlFunctions& gl, GLenum kind, const std::string& source) {
  const GLuint shader = gl.CreateShader(kind);
  const char* text = source.c_str();
  gl.ShaderSource(shader, 1, &text, nullptr);
  gl.CompileShader(shader);
  GLint ok = 0;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    std::vector<char> log(4096, '\0');
    gl.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size() - 1), nullptr, log.data());
    gl.DeleteShader(shader);
    throw BackendError(std::string("shader does not compile: ") + log.data());
  }
  return shader;
}

}  // namespace

QuadProgram::QuadProgram(GlFunctions& gl, GlFlavour flavour) : gl_(gl) {
  const GLuint vs = compile(gl, GL_VERTEX_SHADER, header(flavour) + kVertex);
  GLuint fs = 0;
  try {
    fs = compile(gl, GL_FRAGMENT_SHADER, header(flavour) + kFragment);
  } catch (...) {
    gl.DeleteShader(vs);
    throw;
  }
  program_ = gl.CreateProgram();
  gl.AttachShader(program_, vs);
  gl.AttachShader(program_, fs);
  gl.LinkProgram(program_);
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    std::vector<char> log(4096, '\0');
    gl.GetProgramInfoLog(program_, static_cast<GLsizei>(log.size() - 1), nullptr, log.data());
    gl.DeleteProgram(program_);
    throw BackendError(std::string("shader does not link: ") + log.data());
  }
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
