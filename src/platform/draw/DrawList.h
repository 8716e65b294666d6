#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/draw/Corners.h"
#include "platform/draw/StreamFrame.h"
#include "platform/draw/TextBlock.h"

namespace engine {

// What a quad shows: its colour alone, a picture of the resource store, or a stream texture.
struct PictureSource {
  std::string path;  // resource path without extension
  // Largest size in screen pixels the picture is decoded to; none: the quad's on-screen size.
  std::optional<Vector2> maxPixelSize;
  friend bool operator==(const PictureSource&, const PictureSource&) = default;
};
// A stream texture. With a frame, the renderer keeps a texture of that id while the stream is
// drawn frame after frame, and uploads the frame whenever serial changes (a video's picture);
// without, it is a texture the backend made and fills itself (Renderer::createStreamTexture).
struct StreamSource {
  StreamTextureId id = 0;
  std::shared_ptr<const StreamFrame> frame;
  std::uint64_t serial = 0;
  friend bool operator==(const StreamSource&, const StreamSource&) = default;
};
using QuadTexture = std::variant<std::monostate, PictureSource, StreamSource>;

// How a picture fills its quad: stretched, or shrunk to the picture's aspect and centred.
enum class PictureFit { Stretch, PreserveAspect };

struct QuadCommand {
  Corners corners{};
  Color color = kWhite;  // tint, straight alpha
  QuadTexture texture;
  Rect uv{{0, 0}, {1, 1}};  // part of the texture shown, (0, 0) its lower-left corner
  PictureFit fit = PictureFit::Stretch;
  std::optional<Rect> clip;  // screen pixels; nothing outside it is drawn
  friend bool operator==(const QuadCommand&, const QuadCommand&) = default;
};

// A text block on a box: the block's units map onto the box's corners. A block that stays the
// same object from frame to frame lets the backend keep its glyphs placed.
struct TextCommand {
  std::shared_ptr<const TextBlock> block;
  Corners corners{};
  Color tint = kWhite;  // multiplies every run's colour
  std::optional<Rect> clip;
  // The same block object is the same text; an equal text in a new block counts as another.
  friend bool operator==(const TextCommand&, const TextCommand&) = default;
};

using DrawCommand = std::variant<QuadCommand, TextCommand>;

// What one frame draws over the 3D pass, in drawing order (later on top). Built anew each frame
// by the engine; a backend only reads it. Two equal lists draw the same picture while the
// pictures and stream textures they name stay the same.
class DrawList {
 public:
  void add(QuadCommand quad) { commands_.emplace_back(std::move(quad)); }
  void add(TextCommand text) { commands_.emplace_back(std::move(text)); }
  void clear() { commands_.clear(); }
  bool empty() const { return commands_.empty(); }
  std::size_t size() const { return commands_.size(); }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  friend bool operator==(const DrawList&, const DrawList&) = default;

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace engine
