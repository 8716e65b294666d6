#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/backend/draw/QuadBatcher.h"
#include "platform/backend/gl/Framebuffer.h"
#include "platform/backend/gl/GlContext.h"
#include "platform/backend/gl/GlTextures.h"
#include "platform/backend/gl/QuadProgram.h"
#include "platform/backend/gl/ScenePass.h"
#include "platform/backend/pictures/PictureCache.h"
#include "platform/backend/pictures/PictureLoader.h"
#include "platform/backend/text/FontLibrary.h"
#include "platform/backend/text/GlyphAtlas.h"
#include "platform/backend/text/PlacedTextCache.h"
#include "platform/draw/DrawList.h"
#include "platform/io/ResourceStore.h"

namespace engine::backend {

struct RendererOptions {
  PictureLoader::Mode pictureMode = PictureLoader::Mode::Background;
  std::size_t pictureBudget = PictureCache::kDefaultBudget;
  // Folders searched for the font faces; empty: the resource store's "fonts" folders, then the
  // system's.
  std::vector<std::filesystem::path> fontFolders;
  Color clearColor{0, 0, 0, 1};
  PixelSize atlasSize{2048, 2048};
  // Where no display paces the frames (headless), at most kFramesInFlight submitted frames are left
  // unfinished: else the driver queues frame after frame, each with its own storage.
  bool paceFrames = false;
  static constexpr std::size_t kFramesInFlight = 2;
};

struct RenderStats {
  std::size_t drawCalls = 0;
  std::size_t quads = 0;
  std::size_t culled = 0;          // commands wholly outside the frame or their clip
  std::size_t picturesWaiting = 0;  // not drawn, or drawn from a smaller copy, while they decode
};

// Draws a frame: the 3D pass if there is one, then the draw list in order, into a framebuffer of
// its own that a window is given by present() and a screenshot reads back. Text blocks are shaped
// and placed here, and kept placed while the engine hands the same block again. Needs its GL
// context current on the calling thread for its whole life.
class Renderer {
 public:
  // The fonts and the picture loader come made (see EarlyParts), so they can serve before the
  // GL context exists.
  Renderer(GlFunctions& gl, GlFlavour flavour, std::unique_ptr<FontLibrary> fonts,
           std::unique_ptr<PictureLoader> pictures, RendererOptions options = {});
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  void render(const DrawList& list, PixelSize frameSize);
  // The two halves of render: turning the list into batches (pictures, placed text, glyphs,
  // vertices: all on the CPU, though glyphs and textures are uploaded as they first appear), then
  // clearing, the 3D pass and the draw calls.
  void prepare(const DrawList& list, PixelSize frameSize);
  void submit(PixelSize frameSize);
  // Copies the last frame to the window's framebuffer, scaled to its size.
  void present(PixelSize windowDrawable);
  // The last frame as RGB, rows top first.
  std::vector<std::uint8_t> readFrame(PixelSize& size);
  const RenderStats& stats() const { return stats_; }

  // The 3D view drawn before the interface; not owned, must outlive its use or be unset (null).
  void setScenePass(ScenePass* pass) { scenePass_ = pass; }
  // Whether the last frame drawn carried a depth buffer (only while a 3D view draws).
  bool frameHasDepth() const { return framebuffer_.hasDepth(); }

  // Textures for frames that change, such as video: RGBA rows top first, opaque or premultiplied.
  StreamTextureId createStreamTexture();
  void updateStreamTexture(StreamTextureId id, PixelSize size, const std::uint8_t* rgba);
  void releaseStreamTexture(StreamTextureId id);
  // Counts updates and releases of stream textures: a frame that shows one may differ after one.
  std::uint64_t streamChanges() const { return streamChanges_; }

  FontLibrary& fonts() { return *fonts_; }
  const PlacedTextCache& placedTexts() const { return texts_; }
  PictureLoader& pictureLoader() { return *loader_; }
  PictureCache& pictures() { return pictures_; }
  // Forgets every glyph placed: the next frame places its own anew, as the first frame does.
  void forgetGlyphs() { atlas_.reset(); }
  GlyphAtlas& atlas() { return atlas_; }
  GlFunctions& gl() { return gl_; }
  GlFlavour flavour() const { return flavour_; }

 private:
  struct Stream {
    GLuint texture = 0;
    PixelSize size;
    bool described = false;  // its frames come with the draw list
    std::uint64_t serial = 0;
    bool drawn = false;      // in the list being prepared
  };
  void upload(Stream& s, PixelSize size, const std::uint8_t* rgba);

  bool buildQuads(const DrawList& list, Rect frame);
  void addQuad(const QuadCommand& q, Rect frame);
  bool addText(const TextCommand& t, Rect frame);
  std::optional<PixelBox> clipFor(const std::optional<Rect>& clip, Rect frame, bool& empty) const;
  void drawBatches(PixelSize frameSize);
  void ensureIndices(std::size_t quads);

  GlFunctions& gl_;
  GlFlavour flavour_;
  RendererOptions options_;
  std::unique_ptr<FontLibrary> fonts_;
  AtlasTexture atlasTexture_;
  GlyphAtlas atlas_;
  PlacedTextCache texts_;
  std::unique_ptr<PictureLoader> loader_;
  GlPictureUploader uploader_;
  PictureCache pictures_;
  QuadProgram texturedProgram_;
  QuadProgram solidProgram_;
  Framebuffer framebuffer_;
  QuadBatcher batcher_;
  GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  std::size_t indexedQuads_ = 0;
  std::size_t vertexCapacity_ = 0;
  ScenePass* scenePass_ = nullptr;
  std::map<StreamTextureId, Stream> streams_;
  std::uint64_t streamChanges_ = 0;
  // With paceFrames: a fence after each frame still in the driver's hands, the oldest first.
  std::deque<GLsync> framesInFlight_;
  RenderStats stats_;
  bool atlasOverflowLogged_ = false;
};

}  // namespace engine::backend
