/*
 * Makes an SDL window with a GL context, trying two kinds of GL in the order the options give.
 * Each attempt sets the attributes, creates a window and then a context; a failed one is undone
 * and its error kept for the final exception. After success the driver libraries are pinned and
 * the function table is loaded, and from then on the object answers size queries and swaps.
 * Destruction undoes it in reverse.
 */
#include "platform/backend/gl/GlContext.h"

#include <SDL.h>

#include <array>
#include <optional>

#include "platform/backend/gl/DriverPinning.h"
#include "platform/core/StartupTimes.h"

namespace engine::backend {
namespace {

void requestAttributes(GlFlavour flavour) {
  // Clears what an earlier attempt set, so the two kinds of context do not mix.
  SDL_GL_ResetAttributes();
  if (flavour == GlFlavour::Es30) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  }
  // Frames are drawn into a framebuffer of our own; the window's only receives them.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The window needs no depth of its own, since Framebuffer brings one when a 3D view asks for it.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace

std::unique_ptr<GlContext> GlContext::create(const ContextOptions& options) {
  // Held in an optional so that it can be ended before the context's span begins.
  std::optional<StartupTimes::Span> window(std::in_place, StartupPhase::Window);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw BackendError(std::string("no video: ") + SDL_GetError());
  // Made only after SDL's video started, because the destructor shuts it down once. Each throw
  // below then cleans up through this pointer.
  std::unique_ptr<GlContext> c(new GlContext());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  std::string reasons;
  const auto order = options.desktopGlFirst ? std::array{GlFlavour::Core33, GlFlavour::Es30}
                                            : std::array{GlFlavour::Es30, GlFlavour::Core33};
  for (GlFlavour flavour : order) {
    // SDL reads these attributes when it creates the window, so each attempt needs a new window as
    // well as a new context.
    requestAttributes(flavour);
    c->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.size.width, options.size.height, flags);
    if (c->window_ != nullptr) {
      window.reset();
      const StartupTimes::Span context(StartupPhase::GlContext);
      c->context_ = SDL_GL_CreateContext(c->window_);
    }
    if (c->context_ != nullptr) {
      c->flavour_ = flavour;
      break;
    }
    // The error text is fetched before the window is destroyed, as that call could replace it.
    reasons += std::string(reasons.empty() ? "" : "; ") + SDL_GetError();
    if (c->window_ != nullptr) SDL_DestroyWindow(c->window_);
    c->window_ = nullptr;
  }
  if (c->context_ == nullptr) throw BackendError("no GL context: " + reasons);
  const StartupTimes::Span context(StartupPhase::GlContext);
  // Applies to the current context, so it must follow its creation. The result is not checked: a
  // refused interval does not stop the start.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  // Comes after context creation, when the driver is loaded; it pins only libraries already in
  // memory.
  keepGlDriversLoaded();
  c->gl_.load();
  return c;
}

// The context goes before its window, and both before the video subsystem they depend on.
GlContext::~GlContext() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize GlContext::windowSize() const {
  PixelSize s;
  SDL_GetWindowSize(window_, &s.width, &s.height);
  return s;
}

// Pixels, not window points: at a display scale of 2, a 540 by 960 window gives 1080 by 1920.
PixelSize GlContext::drawableSize() const {
  PixelSize s;
  SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
  return s;
}

void GlContext::setWindowSize(PixelSize size) { SDL_SetWindowSize(window_, size.width, size.height); }

void GlContext::swap() { SDL_GL_SwapWindow(window_); }

// Needs the loaded table and a current context; a string GL does not supply shows as "?".
std::string GlContext::description() const {
  auto text = [&](GLenum name) {
    const GLubyte* s = gl_.GetString(name);
    return s != nullptr ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return text(GL_VERSION) + " on " + text(GL_RENDERER);
}

}  // namespace engine::backend
