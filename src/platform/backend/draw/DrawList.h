#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/draw/StreamFrame.h"

namespace engine::backend {

struct TextLayout;

using engine::StreamFrame;
using engine::StreamTextureId;

// What a quad shows: its colour alone, a picture of the resource store, or a stream texture.
struct PictureSource {
  std::string path;  // resource path without extension
  // Largest size in screen pixels the picture is decoded to; none: the quad's on-screen size.
  std::optional<Vector2> maxPixelSize;
};
// A stream texture. With a frame, the renderer keeps a texture of that id while the stream is
// drawn frame after frame, and uploads the frame whenever serial changes (a video's picture);
// without, it is a texture the backend made and fills itself (Renderer::createStreamTexture).
struct StreamSource {
  StreamTextureId id = 0;
  std::shared_ptr<const StreamFrame> frame;
  std::uint64_t serial = 0;
};
using QuadTexture = std::variant<std::monostate, PictureSource, StreamSource>;

// How a picture fills its quad: stretched, or shrunk to the picture's aspect and centred.
enum class PictureFit { Stretch, PreserveAspect };

// Corners are in screen pixels, origin lower left, y up, in the order lower-left, lower-right,
// upper-right, upper-left, so any rotation and scale of the element comes through unchanged.
using Corners = std::array<Vector2, 4>;

Corners cornersOf(const Rect& r);
// Maps a point of a box of the given size (origin lower left) onto the corners.
Vector2 mapToCorners(const Corners& c, Vector2 boxSize, Vector2 local);
// Bounding box of the corners.
Rect boundsOf(const Corners& c);

struct QuadCommand {
  Corners corners{};
  Color color = kWhite;  // tint, straight alpha
  QuadTexture texture;
  Rect uv{{0, 0}, {1, 1}};  // part of the texture shown, (0, 0) its lower-left corner
  PictureFit fit = PictureFit::Stretch;
  std::optional<Rect> clip;  // screen pixels; nothing outside it is drawn
};

// A laid-out text placed on a box: local units of the layout map onto the box's corners.
struct TextCommand {
  std::shared_ptr<const TextLayout> layout;
  Corners corners{};
  Vector2 boxSize{0, 0};  // in layout units
  Color tint = kWhite;    // multiplies every run's colour
  std::optional<Rect> clip;
};

using DrawCommand = std::variant<QuadCommand, TextCommand>;

// What one frame draws over the 3D pass, in drawing order (later on top). Built anew each frame.
class DrawList {
 public:
  void add(QuadCommand quad) { commands_.emplace_back(std::move(quad)); }
  void add(TextCommand text) { commands_.emplace_back(std::move(text)); }
  void clear() { commands_.clear(); }
  bool empty() const { return commands_.empty(); }
  std::size_t size() const { return commands_.size(); }
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace engine::backend
