/*
 * Keeps the backend's GL functions in one list and builds a table of function pointers from it.
 * The list macro takes another macro and applies it to each entry, once to declare the members and
 * once in load to fill them, so the two cannot drift apart. To use a further GL function, add it
 * to the list. Code holding the table calls through it, as in gl_.Clear(...), once load has run
 * with a context current.
 */
#pragma once
// Has to stand before the include, because the header reads it there to decide whether to declare
// linkable gl functions. With 0 it still gives the types and enums, and a direct call such as
// glClear does not compile instead of needing a GL library at link time.
#define GL_GLES_PROTOTYPES 0  // every call goes through the table below, loaded from the context
#include <GLES3/gl3.h>

#include "platform/backend/BackendError.h"

namespace engine::backend {

// The GL functions the backend uses. The same names and enums serve OpenGL ES 3.0 and desktop
// OpenGL 3.3 core.
#define GUIDE_GL_FUNCTIONS(X)                                                                       \
  X(GetString, GETSTRING) X(GetError, GETERROR) X(GetIntegerv, GETINTEGERV) X(Viewport, VIEWPORT)    \
  X(ClearColor, CLEARCOLOR) X(Clear, CLEAR) X(Enable, ENABLE) X(Disable, DISABLE)                    \
  X(BlendFunc, BLENDFUNC) X(BlendFuncSeparate, BLENDFUNCSEPARATE) X(Scissor, SCISSOR)                \
  X(DepthMask, DEPTHMASK) X(DepthFunc, DEPTHFUNC) X(CreateShader, CREATESHADER)                      \
  X(ShaderSource, SHADERSOURCE) X(CompileShader, COMPILESHADER) X(GetShaderiv, GETSHADERIV)          \
  X(GetShaderInfoLog, GETSHADERINFOLOG) X(DeleteShader, DELETESHADER) X(CreateProgram, CREATEPROGRAM) \
  X(AttachShader, ATTACHSHADER) X(LinkProgram, LINKPROGRAM) X(GetProgramiv, GETPROGRAMIV)            \
  X(GetProgramInfoLog, GETPROGRAMINFOLOG) X(DeleteProgram, DELETEPROGRAM) X(UseProgram, USEPROGRAM)  \
  X(GetUniformLocation, GETUNIFORMLOCATION) X(Uniform2f, UNIFORM2F)                                  \
  X(BindAttribLocation, BINDATTRIBLOCATION) X(GenBuffers, GENBUFFERS) X(DeleteBuffers, DELETEBUFFERS) \
  X(BindBuffer, BINDBUFFER) X(BufferData, BUFFERDATA) X(BufferSubData, BUFFERSUBDATA)                \
  X(GenVertexArrays, GENVERTEXARRAYS) X(DeleteVertexArrays, DELETEVERTEXARRAYS)                      \
  X(BindVertexArray, BINDVERTEXARRAY) X(EnableVertexAttribArray, ENABLEVERTEXATTRIBARRAY)            \
  X(VertexAttribPointer, VERTEXATTRIBPOINTER) X(GenTextures, GENTEXTURES)                            \
  X(DeleteTextures, DELETETEXTURES) X(BindTexture, BINDTEXTURE) X(ActiveTexture, ACTIVETEXTURE)      \
  X(TexImage2D, TEXIMAGE2D) X(TexSubImage2D, TEXSUBIMAGE2D) X(TexParameteri, TEXPARAMETERI)          \
  X(PixelStorei, PIXELSTOREI) X(GenFramebuffers, GENFRAMEBUFFERS)                                    \
  X(DeleteFramebuffers, DELETEFRAMEBUFFERS) X(BindFramebuffer, BINDFRAMEBUFFER)                      \
  X(FramebufferRenderbuffer, FRAMEBUFFERRENDERBUFFER) X(CheckFramebufferStatus, CHECKFRAMEBUFFERSTATUS) \
  X(GenRenderbuffers, GENRENDERBUFFERS) X(DeleteRenderbuffers, DELETERENDERBUFFERS)                  \
  X(BindRenderbuffer, BINDRENDERBUFFER) X(RenderbufferStorage, RENDERBUFFERSTORAGE)                  \
  X(BlitFramebuffer, BLITFRAMEBUFFER) X(ReadPixels, READPIXELS) X(ReadBuffer, READBUFFER)            \
  X(DrawElements, DRAWELEMENTS) X(Finish, FINISH) X(Flush, FLUSH)                                   \
  X(UniformMatrix4fv, UNIFORMMATRIX4FV) X(UniformMatrix3fv, UNIFORMMATRIX3FV) X(Uniform1f, UNIFORM1F) \
  X(Uniform1i, UNIFORM1I) X(Uniform3f, UNIFORM3F) X(Uniform4f, UNIFORM4F) X(CullFace, CULLFACE)       \
  X(FrontFace, FRONTFACE) X(FenceSync, FENCESYNC) X(ClientWaitSync, CLIENTWAITSYNC) X(DeleteSync, DELETESYNC)

// Entries are null until load succeeds, and calling a null one is undefined. Framebuffer keeps a
// reference to the table and deletes its objects through it, so the table and its context must
// outlive it.
struct GlFunctions {
// Each entry is spelled twice because the preprocessor cannot change case: the first form names
// the member and the gl function, the second the pointer type. X(Clear, CLEAR) becomes
// PFNGLCLEARPROC Clear = nullptr, and load fills it from "glClear".
#define GUIDE_GL_MEMBER(name, upper) PFNGL##upper##PROC name = nullptr;
  GUIDE_GL_FUNCTIONS(GUIDE_GL_MEMBER)
#undef GUIDE_GL_MEMBER

  // Loads every function from the current context; throws BackendError naming the first missing.
  void load();
};

}  // namespace engine::backend
