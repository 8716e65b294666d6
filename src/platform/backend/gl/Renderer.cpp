/*
 * Turns a DrawList into batches of quads and draws them over an optional 3D scene in a framebuffer
 * of its own. prepare walks the commands, uploads what they need and leaves the batches in
 * batcher_; submit clears, runs the scene pass and draws them. Batches hold GL texture names, so
 * submit should follow its prepare before a stream's texture is replaced or released. Streams
 * arrive either through createStreamTexture and its update and release calls, or described in a
 * command that carries the frame. present and readFrame work on the framebuffer that submit
 * filled.
 */
#include "platform/backend/gl/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/draw/QuadGeometry.h"
#include "platform/io/Log.h"

namespace engine::backend {
namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The result follows the corner order lower left, lower right, upper right, upper left. The full
// rect from (0, 0) to (1, 1) gives (0, 1), (1, 1), (1, 0), (0, 0).
std::array<Vector2, 4> textureCoordinates(const Rect& uv) {
  // Our v runs up from the picture's bottom; texture rows run down from its top.
  return {Vector2(uv.min.x, 1 - uv.min.y), Vector2(uv.max.x, 1 - uv.min.y), Vector2(uv.max.x, 1 - uv.max.y),
          Vector2(uv.min.x, 1 - uv.max.y)};
}

// Shrinks the corners to the picture's aspect, centred, as an element that keeps it shows it.
Corners fitAspect(const Corners& c, float pictureAspect) {
  const float width = glm::length(c[1] - c[0]), height = glm::length(c[3] - c[0]);
  // Written as negated comparisons so that NaN is caught as well. A box or aspect that cannot be
  // divided by leaves the corners as they were.
  if (!(width > 0) || !(height > 0) || !(pictureAspect > 0) || !std::isfinite(pictureAspect)) return c;
  const float boxAspect = width / height;
  Vector2 scale{1, 1};
  // Only the side that is too long shrinks. A 200 by 100 box with a square picture has aspect 2
  // against 1, so scale.x is 0.5 and the picture spans 0.25 to 0.75 of the width.
  if (boxAspect > pictureAspect) scale.x = pictureAspect / boxAspect;
  else scale.y = boxAspect / pictureAspect;
  const Vector2 from = (Vector2(1, 1) - scale) * 0.5f, to = from + scale;
  return {mapToCorners(c, {1, 1}, from), mapToCorners(c, {1, 1}, {to.x, from.y}), mapToCorners(c, {1, 1}, to),
          mapToCorners(c, {1, 1}, {from.x, to.y})};
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here.
// options_ and fonts_ must therefore be declared before the members built from them, and likewise
// atlasTexture_ before atlas_, and loader_ and uploader_ before pictures_.
Renderer::Renderer(GlFunctions& gl, GlFlavour flavour, std::unique_ptr<FontLibrary> fonts,
                   std::unique_ptr<PictureLoader> pictures, RendererOptions options)
    : gl_(gl),
      flavour_(flavour),
      options_(std::move(options)),
      fonts_(std::move(fonts)),
      atlasTexture_(gl, options_.atlasSize),
      atlas_(*fonts_, atlasTexture_, options_.atlasSize.width, options_.atlasSize.height),
      texts_(*fonts_),
      loader_(std::move(pictures)),
      uploader_(gl),
      pictures_(*loader_, uploader_, options_.pictureBudget),
      texturedProgram_(gl, flavour, QuadShading::Textured),
      solidProgram_(gl, flavour, QuadShading::Solid),
      framebuffer_(gl) {
  gl_.GenVertexArrays(1, &vertexArray_);
  gl_.GenBuffers(1, &vertexBuffer_);
  gl_.GenBuffers(1, &indexBuffer_);
  // Bound before the index buffer, since the vertex array records that binding along with the
  // attribute layout. The locations are those of QuadProgram's vertex shader.
  gl_.BindVertexArray(vertexArray_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, x)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, rgba)));
  gl_.BindVertexArray(0);
}

Renderer::~Renderer() {
  for (GLsync frame : framesInFlight_) gl_.DeleteSync(frame);
  pictures_.clear();
  // A stream that never got a frame holds name 0, which GL skips when deleting.
  for (auto& [id, s] : streams_) gl_.DeleteTextures(1, &s.texture);
  gl_.DeleteBuffers(1, &vertexBuffer_);
  gl_.DeleteBuffers(1, &indexBuffer_);
  gl_.DeleteVertexArrays(1, &vertexArray_);
}

void Renderer::render(const DrawList& list, PixelSize frameSize) {
  prepare(list, frameSize);
  submit(frameSize);
}

// Everything that depends on the list happens here, so the list is not needed again by submit.
void Renderer::prepare(const DrawList& list, PixelSize frameSize) {
  stats_ = {};
  pictures_.beginFrame();
  const Rect frame{{0, 0}, {static_cast<float>(frameSize.width), static_cast<float>(frameSize.height)}};
  // addQuad sets the flag again for each described stream it meets, and the sweep below reads it.
  for (auto& [id, s] : streams_) s.drawn = false;
  // A sheet that fills up mid-frame starts again, and the frame's glyphs are placed anew.
  if (!buildQuads(list, frame)) {
    atlas_.reset();
    if (!buildQuads(list, frame) && !atlasOverflowLogged_) {
      log("Too many different glyphs for one frame; some are left out");
      atlasOverflowLogged_ = true;
    }
  }
  texts_.endFrame();
  // A described stream no longer drawn (its video gone or hidden) gives its texture back; it is
  // uploaded again if it shows again.
  for (auto it = streams_.begin(); it != streams_.end();) {
    // Streams that are not described stay, drawn or not, until releaseStreamTexture.
    if (!it->second.described || it->second.drawn) {
      ++it;
      continue;
    }
    if (it->second.texture != 0) gl_.DeleteTextures(1, &it->second.texture);
    it = streams_.erase(it);
  }
  // What was decoded ahead of the first frame and is still not asked for, no frame wants.
  if (stats_.picturesWaiting == 0) loader_->dropUnasked();
}

void Renderer::submit(PixelSize frameSize) {
  framebuffer_.ensureSize(frameSize, scenePass_ != nullptr && scenePass_->drawsScene());
  framebuffer_.bind();
  // Clear obeys both the scissor box and the depth mask, and drawBatches leaves the depth mask
  // off. Without these two calls the old depth would survive into this frame.
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.DepthMask(GL_TRUE);
  const Color c = options_.clearColor;
  gl_.ClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
  gl_.Clear(GL_COLOR_BUFFER_BIT | (framebuffer_.hasDepth() ? GLbitfield{GL_DEPTH_BUFFER_BIT} : GLbitfield{0}));
  if (scenePass_ != nullptr) {
    gl_.Enable(GL_DEPTH_TEST);
    scenePass_->render({gl_, flavour_, frameSize});
    // The scene pass may have bound another framebuffer, and the quads must land in this one.
    framebuffer_.bind();
  }
  drawBatches(frameSize);
  pictures_.endFrame(frameSize);
  if (options_.paceFrames) {
    // Each fence marks the end of one frame's commands. Once more than kFramesInFlight are queued,
    // the oldest is waited for, which keeps the CPU from running further ahead of the GPU.
    framesInFlight_.push_back(gl_.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    if (framesInFlight_.size() > RendererOptions::kFramesInFlight) {
      // The flush bit makes sure the fence itself has been sent; waiting without a timeout on an
      // unsent fence might never end.
      gl_.ClientWaitSync(framesInFlight_.front(), GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
      gl_.DeleteSync(framesInFlight_.front());
      framesInFlight_.pop_front();
    }
  }
  // Hands the frame to the driver: without a swap (headless) the driver would otherwise keep
  // every queued frame, and the pictures deleted meanwhile, alive.
  gl_.Flush();
}

// Can run twice in one frame, so it starts by dropping the quads and counts of the earlier run.
// The result is false if a glyph found no room in the atlas.
bool Renderer::buildQuads(const DrawList& list, Rect frame) {
  batcher_.clear();
  stats_.culled = 0;
  stats_.picturesWaiting = 0;
  bool complete = true;
  for (const DrawCommand& command : list.commands()) {
    if (const auto* quad = std::get_if<QuadCommand>(&command)) addQuad(*quad, frame);
    else complete = addText(std::get<TextCommand>(command), frame) && complete;
  }
  return complete;
}

// No clip gives no box, which drawBatches takes as scissoring off. Otherwise the clip is cut to
// the frame and turned into whole pixels, and empty reports a box without area.
std::optional<PixelBox> Renderer::clipFor(const std::optional<Rect>& clip, Rect frame, bool& empty) const {
  empty = false;
  if (!clip) return std::nullopt;
  const Rect r = clip->intersect(frame);
  const PixelBox box = pixelBoxOf(r);
  empty = box.width <= 0 || box.height <= 0;
  return box;
}

void Renderer::addQuad(const QuadCommand& q, Rect frame) {
  if (!quadShows(q, frame)) {
    ++stats_.culled;
    return;
  }
  bool clippedAway = false;
  const std::optional<PixelBox> clip = clipFor(q.clip, frame, clippedAway);
  if (std::holds_alternative<std::monostate>(q.texture)) {
    batcher_.addSolid(q.corners, q.color, clip);
    return;
  }
  if (const auto* stream = std::get_if<StreamSource>(&q.texture)) {
    auto it = streams_.find(stream->id);
    // A frame in the command makes this a described stream, created on first sight. Without a
    // frame the id has to be known already, or nothing is drawn.
    if (stream->frame) {
      if (it == streams_.end()) it = streams_.emplace(stream->id, Stream{0, {}, true, 0, false}).first;
      Stream& s = it->second;
      const StreamFrame& f = *stream->frame;
      // The buffer must cover the stated size: 640 by 480 needs 1,228,800 bytes. The casts come
      // before the product so that it is not computed in int.
      const bool whole = f.width > 0 && f.height > 0 &&
                         f.rgba.size() >= static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height) * 4;
      // The serial tells a new frame from one already uploaded, so a repeated quad or a second
      // buildQuads run does not upload again. A frame that is too short leaves the last good
      // texture showing.
      if (whole && (s.texture == 0 || s.serial != stream->serial)) {
        upload(s, {f.width, f.height}, f.rgba.data());
        s.serial = stream->serial;
      }
      s.drawn = true;
    }
    // A stream with no upload yet has no size, and returning here also keeps the aspect from
    // dividing by zero.
    if (it == streams_.end() || it->second.size.width <= 0) return;
    const float aspect = static_cast<float>(it->second.size.width) / static_cast<float>(it->second.size.height);
    const Corners corners = q.fit == PictureFit::PreserveAspect ? fitAspect(q.corners, aspect) : q.corners;
    batcher_.add(corners, textureCoordinates(q.uv), q.color, it->second.texture, clip);
    return;
  }
  const auto& picture = std::get<PictureSource>(q.texture);
  const PictureLookup found = pictures_.acquire(picture.path, pictureSizeOnScreen(q, picture));
  if (found.state == PictureState::Failed) return;
  if (!found.texture) {
    // Nothing stands in: the element shows its own loading look, if it has one (see Image).
    ++stats_.picturesWaiting;
    return;
  }
  // A texture can be there while the state is still Loading. It is drawn, yet the picture counts
  // as waiting.
  if (found.state == PictureState::Loading) ++stats_.picturesWaiting;
  const PixelSize src = found.texture->source;
  const Vector2 uvSize = q.uv.size();
  // The aspect is that of the part shown, not of the whole picture: half the width of a 1024 by
  // 512 source gives 512 / 512 = 1. fabs allows for flipped coordinates, and a height of zero
  // gives aspect 0, which fitAspect ignores.
  const float shownHeight = std::fabs(uvSize.y) * static_cast<float>(src.height);
  const float aspect = shownHeight > 0 ? std::fabs(uvSize.x) * static_cast<float>(src.width) / shownHeight : 0.0f;
  const Corners corners = q.fit == PictureFit::PreserveAspect ? fitAspect(q.corners, aspect) : q.corners;
  batcher_.add(corners, textureCoordinates(q.uv), q.color, found.texture->texture, clip);
}

// Returns false only when the atlas has no glyph to give, as that is what a reset can cure. Text
// with nothing to draw counts as done and returns true.
bool Renderer::addText(const TextCommand& t, Rect frame) {
  if (!t.block || !finite(t.corners)) return true;
  const PlacedText& placed = texts_.place(t.block);
  if (placed.glyphs.empty()) return true;
  bool clippedAway = false;
  const std::optional<PixelBox> clip = clipFor(t.clip, frame, clippedAway);
  if (clippedAway) {
    ++stats_.culled;
    return true;
  }
  const Rect visible = t.clip ? t.clip->intersect(frame) : frame;
  const Corners& c = t.corners;
  const Vector2 box = t.block->box;
  // ex and ey are the pixel steps for one layout unit along the text's own axes. A box 100 units
  // wide drawn over 200 pixels gives ex = (2, 0). A side without length falls back to one pixel
  // per unit.
  const Vector2 ex = box.x > 0 ? (c[1] - c[0]) / box.x : Vector2(1, 0);
  const Vector2 ey = box.y > 0 ? (c[3] - c[0]) / box.y : Vector2(0, 1);
  const float lx = glm::length(ex), ly = glm::length(ey);
  if (!(lx > 0) || !(ly > 0)) return true;
  // Uneven stretching is averaged, so a text drawn 4 times as wide and 1 time as high asks for
  // glyphs at twice their size.
  const float scale = std::sqrt(lx * ly);  // pixels per layout unit
  const Vector2 ux = ex / lx, uy = ey / ly;
  // True for text that is neither turned nor mirrored, within a small tolerance for rounding.
  const bool upright = std::fabs(ux.y) < 1e-4f && std::fabs(uy.x) < 1e-4f && ux.x > 0 && uy.y > 0;
  const float atlasW = static_cast<float>(atlas_.width()), atlasH = static_cast<float>(atlas_.height());

  for (const PlacedGlyph& g : placed.glyphs) {
    const float wanted = g.size * scale;
    // Glyphs under half a pixel are left out, and the finite test has to come before lround, whose
    // result for NaN or infinity is unspecified.
    if (!std::isfinite(wanted) || wanted < 0.5f) continue;
    const int pixelSize = std::clamp(static_cast<int>(std::lround(wanted)), 1, GlyphAtlas::kMaxPixelSize);
    const AtlasGlyph* ag = atlas_.find(g.style, g.glyph, pixelSize);
    // Quads already added for this text stay in the batcher. The next buildQuads run clears them,
    // or on the second run they are drawn as they are.
    if (ag == nullptr) return false;
    if (ag->box.width <= 0) continue;
    // Makes up the difference between the size rasterised and the size wanted: 12.4 is taken from
    // the atlas at 12 and drawn with k of about 1.03.
    const float k = wanted / static_cast<float>(pixelSize);  // above one only past the largest size
    Vector2 pen = c[0] + ex * g.origin.x + ey * g.origin.y;
    // A glyph that is scaled gets resampled anyway, so only an exact size is moved to whole
    // pixels.
    const bool snap = upright && k == 1.0f;
    // Whole pixels keep upright text sharp.
    if (snap) pen = glm::round(pen);
    const float left = static_cast<float>(ag->left) * k, top = static_cast<float>(ag->top) * k;
    const float w = static_cast<float>(ag->box.width) * k, h = static_cast<float>(ag->box.height) * k;
    // top is measured up from the pen, so the lower edge lies at top - h: with top 9 and h 12 the
    // glyph reaches 3 pixels below the pen.
    const Vector2 ll = pen + ux * left + uy * (top - h);
    const Corners quad{ll, ll + ux * w, ll + ux * w + uy * h, ll + uy * h};
    if (!boundsOf(quad).overlaps(visible)) continue;
    // Atlas pixels become fractions of the sheet: x 512 and width 16 in a sheet 1024 wide give 0.5
    // and 0.515625. Rows are stored top first, so vTop is smaller than vBottom and goes with the
    // quad's upper corners.
    const float u0 = static_cast<float>(ag->box.x) / atlasW;
    const float u1 = static_cast<float>(ag->box.x + ag->box.width) / atlasW;
    const float vTop = static_cast<float>(ag->box.y) / atlasH;
    const float vBottom = static_cast<float>(ag->box.y + ag->box.height) / atlasH;
    batcher_.add(quad, {Vector2(u0, vBottom), Vector2(u1, vBottom), Vector2(u1, vTop), Vector2(u0, vTop)},
                 multiply(g.color, t.tint), atlasTexture_.name(), clip);
  }
  return true;
}

// The index pattern is the same for every quad, so the buffer is rebuilt only when it must grow.
// Capacity doubles from 1024: 1500 quads give 2048. The renderer's vertex array must be bound by
// now, because binding an index buffer changes the array that is current.
void Renderer::ensureIndices(std::size_t quads) {
  if (quads <= indexedQuads_) return;
  std::size_t capacity = std::max<std::size_t>(1024, indexedQuads_);
  while (capacity < quads) capacity *= 2;
  std::vector<std::uint32_t> indices(capacity * 6);
  for (std::size_t i = 0; i < capacity; ++i) {
    const auto base = static_cast<std::uint32_t>(i * 4);
    // Two triangles share the diagonal from corner 0 to corner 2. Quad 1 gets 4, 5, 6 and 4, 6, 7.
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(i * 6));
  }
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  indexedQuads_ = capacity;
}

void Renderer::drawBatches(PixelSize frameSize) {
  stats_.quads = batcher_.quadCount();
  if (batcher_.quadCount() == 0) return;
  gl_.BindVertexArray(vertexArray_);
  ensureIndices(batcher_.quadCount());
  const auto& vertices = batcher_.vertices();
  const std::size_t bytes = vertices.size() * sizeof(QuadVertex);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  if (bytes > vertexCapacity_) {
    // At least doubling keeps a slowly growing interface from reallocating each frame: with 100 KB
    // held, a need of 110 KB gives 200 KB, and one of 300 KB gives 300 KB.
    vertexCapacity_ = std::max(bytes, vertexCapacity_ * 2);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
  }
  gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());

  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
  gl_.DepthMask(GL_FALSE);
  gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.ActiveTexture(GL_TEXTURE0);
  const float width = static_cast<float>(frameSize.width), height = static_cast<float>(frameSize.height);
  // Each part of the state is set only where a batch differs from the one before it in that part.
  const DrawState* previous = nullptr;
  // For the first batch previous is null, so program, blending and clip are all set, whatever the
  // scene pass left behind. Batches are drawn in their stored order, since later quads cover
  // earlier ones.
  for (const QuadBatch& b : batcher_.batches()) {
    const DrawState& s = b.state;
    const bool textured = s.texture.has_value();
    if (previous == nullptr || previous->texture.has_value() != textured)
      (textured ? texturedProgram_ : solidProgram_).use(width, height);
    if (textured && (previous == nullptr || previous->texture != s.texture)) gl_.BindTexture(GL_TEXTURE_2D, *s.texture);
    // Opaque colour quads give the same pixels either way; without blending the rasteriser need not
    // read what is under them.
    if (previous == nullptr || previous->opaque != s.opaque) {
      if (s.opaque) gl_.Disable(GL_BLEND);
      else gl_.Enable(GL_BLEND);
    }
    if (previous == nullptr || previous->clip != s.clip) {
      if (s.clip) {
        gl_.Enable(GL_SCISSOR_TEST);
        gl_.Scissor(s.clip->x, s.clip->y, s.clip->width, s.clip->height);
      } else {
        gl_.Disable(GL_SCISSOR_TEST);
      }
    }
    // The last argument is a byte offset into the index buffer: a batch starting at quad 10 begins
    // at 10 * 6 * 4 = 240.
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quadCount * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(b.firstQuad * 6 * sizeof(std::uint32_t)));
    ++stats_.drawCalls;
    previous = &s;
  }
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.BindVertexArray(0);
}

void Renderer::present(PixelSize windowDrawable) {
  // Before the first submit the framebuffer has no size, and there is nothing to show.
  if (framebuffer_.size().width <= 0) return;
  framebuffer_.blitTo(0, windowDrawable);
}

std::vector<std::uint8_t> Renderer::readFrame(PixelSize& size) {
  size = framebuffer_.size();
  return framebuffer_.readRgb();
}

// The stream has no texture yet, so quads naming it draw nothing until updateStreamTexture brings
// a frame.
StreamTextureId Renderer::createStreamTexture() {
  const StreamTextureId id = newStreamTextureId();
  streams_.emplace(id, Stream{});
  return id;
}

// rgba must hold width * height * 4 bytes; no length comes with it to check against. An unknown id
// or an empty frame is ignored and does not count in streamChanges_.
void Renderer::updateStreamTexture(StreamTextureId id, PixelSize size, const std::uint8_t* rgba) {
  auto it = streams_.find(id);
  if (it == streams_.end() || rgba == nullptr || size.width <= 0 || size.height <= 0) return;
  ++streamChanges_;
  upload(it->second, size, rgba);
}

void Renderer::upload(Stream& s, PixelSize size, const std::uint8_t* rgba) {
  // At an unchanged size the pixels are replaced in place and the texture keeps its name. Another
  // size needs new storage, so the old texture is deleted and the name may change.
  if (s.texture != 0 && s.size == size) {
    gl_.BindTexture(GL_TEXTURE_2D, s.texture);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return;
  }
  if (s.texture != 0) gl_.DeleteTextures(1, &s.texture);
  s.texture = createTexture(gl_, size, false, rgba);
  s.size = size;
}

void Renderer::releaseStreamTexture(StreamTextureId id) {
  auto it = streams_.find(id);
  // Releasing an id twice, or one never created, does nothing.
  if (it == streams_.end()) return;
  if (it->second.texture != 0) gl_.DeleteTextures(1, &it->second.texture);
  streams_.erase(it);
  ++streamChanges_;
}

}  // namespace engine::backend
