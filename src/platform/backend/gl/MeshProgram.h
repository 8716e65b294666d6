#pragma once
#include "platform/backend/gl/GlContext.h"
#include "platform/backend/gl/GlFunctions.h"
#include "platform/core/Math.h"

namespace engine::backend {

// The shader of the 3D view: a base colour (factor, picture and vertex colour, in linear light)
// lit by one directional light's diffuse term over an ambient share, written back as sRGB.
class MeshProgram {
 public:
  MeshProgram(GlFunctions& gl, GlFlavour flavour);  // throws BackendError with the compile log
  MeshProgram(const MeshProgram&) = delete;
  MeshProgram& operator=(const MeshProgram&) = delete;
  ~MeshProgram();

  struct Light {
    Vector3 towardLight;
    Vector3 color;
    float ambient;
  };
  struct Surface {
    Color baseColor;
    Vector3 emissive;
    bool textured;
    bool unlit;
    float alphaCutoff;  // below it a fragment is dropped; negative: none is
  };

  void use(const Light& light);
  void setPlacement(const Matrix4& modelViewProjection, const glm::mat3& normalMatrix);
  void setSurface(const Surface& surface);

 private:
  GlFunctions& gl_;
  GLuint program_ = 0;
  GLint mvp_ = -1, normalMatrix_ = -1, baseColor_ = -1, emissive_ = -1, textured_ = -1, unlit_ = -1,
        alphaCutoff_ = -1, towardLight_ = -1, lightColor_ = -1, ambient_ = -1;
};

}  // namespace engine::backend
