/*
 * Builds a GL program from two shader bodies for whichever GL flavour the context has. Each body
 * gets its version header and is compiled, then the pair is linked and the shader objects are let
 * go, so only the program is left for the caller to delete. A step that fails deletes what was
 * made before it throws BackendError with the driver's log.
 */
#include "platform/backend/gl/ShaderProgram.h"

#include <string>
#include <vector>

namespace engine::backend {
namespace {

// GLSL wants the version directive ahead of other code, so the bodies must not carry their own. ES
// also has no default float precision in fragment shaders.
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

GLuint linkProgram(GlFunctions& gl, GlFlavour flavour, const char* vertexBody, const char* fragmentBody) {
  const GLuint vs = compile(gl, GL_VERTEX_SHADER, header(flavour) + vertexBody);
  GLuint fs = 0;
  try {
    fs = compile(gl, GL_FRAGMENT_SHADER, header(flavour) + fragmentBody);
  } catch (...) {
    gl.DeleteShader(vs);
    throw;
  }
  const GLuint program = gl.CreateProgram();
  gl.AttachShader(program, vs);
  gl.AttachShader(program, fs);
  gl.LinkProgram(program);
  // While attached, the shaders are only flagged for deletion; GL frees them together with the
  // program.
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    std::vector<char> log(4096, '\0');
    gl.GetProgramInfoLog(program, static_cast<GLsizei>(log.size() - 1), nullptr, log.data());
    gl.DeleteProgram(program);
    throw BackendError(std::string("shader does not link: ") + log.data());
  }
  return program;
}

}  // namespace engine::backend
