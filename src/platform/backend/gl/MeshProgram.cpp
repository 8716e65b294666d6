/*
 * Links the shader for 3D parts and feeds its uniforms. The constructor looks up the uniform
 * locations once, and the setters write through them. use has to come before setPlacement and
 * setSurface, because GL writes a uniform to whichever program is current. In the fragment shader
 * the factor, vertex colour and picture multiply into one linear base colour, which is lit unless
 * the surface is unlit, then encoded and premultiplied for the target.
 */
#include "platform/backend/gl/MeshProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/backend/gl/ShaderProgram.h"

namespace engine::backend {
namespace {

// Locations 0 to 3 must match the attributes that MeshPass::upload sets up. The normal goes
// through its own matrix and not the projection, so lighting happens in world space, where
// towardLight has to be given too.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModelViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
)";

// Pictures arrive premultiplied and sRGB-encoded; colour factors and vertex colours are linear.
constexpr const char* kFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uBaseColor;
uniform vec3 uEmissive;
uniform int uTextured;
uniform int uUnlit;
uniform float uAlphaCutoff;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform float uAmbient;
out vec4 fragColor;
vec3 toLinear(vec3 c) { return pow(c, vec3(2.2)); }
vec3 toSrgb(vec3 c) { return pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2)); }
void main() {
  vec4 base = uBaseColor * vColor;
  if (uTextured != 0) {
    vec4 t = texture(uTexture, vUv);
    base *= vec4(t.a > 0.0 ? toLinear(t.rgb / t.a) : vec3(0.0), t.a);
  }
  if (base.a < uAlphaCutoff) discard;
  vec3 lit = base.rgb;
  if (uUnlit == 0) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, uTowardLight), 0.0);
    lit = base.rgb * (vec3(uAmbient) + diffuse * uLightColor) + uEmissive;
  }
  float alpha = clamp(base.a, 0.0, 1.0);
  fragColor = vec4(toSrgb(lit) * alpha, alpha);
}
)";

}  // namespace

MeshProgram::MeshProgram(GlFunctions& gl, GlFlavour flavour) : gl_(gl) {
  program_ = linkProgram(gl, flavour, kVertex, kFragment);
  // A uniform the linker found unused has location -1, and GL silently ignores writes to it.
  mvp_ = gl.GetUniformLocation(program_, "uModelViewProjection");
  normalMatrix_ = gl.GetUniformLocation(program_, "uNormalMatrix");
  baseColor_ = gl.GetUniformLocation(program_, "uBaseColor");
  emissive_ = gl.GetUniformLocation(program_, "uEmissive");
  textured_ = gl.GetUniformLocation(program_, "uTextured");
  unlit_ = gl.GetUniformLocation(program_, "uUnlit");
  alphaCutoff_ = gl.GetUniformLocation(program_, "uAlphaCutoff");
  towardLight_ = gl.GetUniformLocation(program_, "uTowardLight");
  lightColor_ = gl.GetUniformLocation(program_, "uLightColor");
  ambient_ = gl.GetUniformLocation(program_, "uAmbient");
  // The sampler's unit is stored in the program, so setting it once is enough, but the program
  // must be current for that. Unit 0 is where MeshPass::draw binds the picture.
  gl.UseProgram(program_);
  gl.Uniform1i(gl.GetUniformLocation(program_, "uTexture"), 0);
}

MeshProgram::~MeshProgram() { gl_.DeleteProgram(program_); }

// The shader normalises the surface normal but uses towardLight as it comes, so it should have
// unit length: at length 2 the diffuse share would double.
void MeshProgram::use(const Light& light) {
  gl_.UseProgram(program_);
  gl_.Uniform3f(towardLight_, light.towardLight.x, light.towardLight.y, light.towardLight.z);
  gl_.Uniform3f(lightColor_, light.color.x, light.color.y, light.color.z);
  gl_.Uniform1f(ambient_, light.ambient);
}

void MeshProgram::setPlacement(const Matrix4& modelViewProjection, const glm::mat3& normalMatrix) {
  // glm stores matrices column by column, as GL reads them, hence no transpose.
  gl_.UniformMatrix4fv(mvp_, 1, GL_FALSE, glm::value_ptr(modelViewProjection));
  gl_.UniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
}

void MeshProgram::setSurface(const Surface& s) {
  gl_.Uniform4f(baseColor_, s.baseColor.r, s.baseColor.g, s.baseColor.b, s.baseColor.a);
  gl_.Uniform3f(emissive_, s.emissive.x, s.emissive.y, s.emissive.z);
  gl_.Uniform1i(textured_, s.textured ? 1 : 0);
  gl_.Uniform1i(unlit_, s.unlit ? 1 : 0);
  gl_.Uniform1f(alphaCutoff_, s.alphaCutoff);
}

}  // namespace engine::backend
