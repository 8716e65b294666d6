/*
 * Walks the stages' object trees depth first and turns images, video pictures and texts into draw
 * commands, parents before children, so that later commands land on top. A clip rectangle travels
 * down with the walk and shrinks at each mask. Text layouts are cached per component and stamped
 * with a frame counter; after the walk, entries without the current stamp are dropped.
 */
#include "platform/backend/interface/InterfaceDrawList.h"

#include "platform/backend/interface/LabelLayout.h"
#include "platform/core/DisplayObject.h"
#include "platform/media/PictureFit.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

namespace engine::backend {
namespace {

// Corners keep the order of cornersOf. The transformed z is dropped, as the commands are flat.
Corners worldCorners(const DisplayObject& o) {
  const Rect r = o.localRect();
  const Matrix4 m = o.worldMatrix();
  const Corners local = cornersOf(r);
  Corners out{};
  for (std::size_t i = 0; i < 4; ++i) {
    const glm::vec4 p = m * glm::vec4(local[i].x, local[i].y, 0, 1);
    out[i] = {p.x, p.y};
  }
  return out;
}

// No clip means unclipped, so an empty overlap must stay a rectangle: on one axis, 0 to 10
// narrowed by 20 to 30 gives min 20 and max 10, and raising max to min leaves zero width at 20
// instead of an inverted range.
std::optional<Rect> narrowed(const std::optional<Rect>& clip, const Rect& by) {
  if (!clip) return by;
  Rect r{glm::max(clip->min, by.min), glm::min(clip->max, by.max)};
  r.max = glm::max(r.max, r.min);
  return r;
}

// Slot in the high half, generation in the low: slot 2, generation 5 gives 0x200000005, so a
// reused slot with a new generation gets its own entry.
std::uint64_t keyOf(Handle h) { return (static_cast<std::uint64_t>(h.slot) << 32) | h.generation; }

}  // namespace

void InterfaceDrawList::collect(const World& world, DrawList& list) {
  ++frame_;
  for (const auto& root : world.roots()) visit(*root, std::nullopt, list);
  // A label that was hidden or empty in this walk was not stamped, so it is laid out anew when it
  // returns.
  std::erase_if(labels_, [&](const auto& entry) { return entry.second.frame != frame_; });
}

void InterfaceDrawList::visit(const DisplayObject& object, const std::optional<Rect>& clip, DrawList& list) {
  // Returning here skips the whole subtree, not just this object.
  if (!object.activeSelf()) return;
  std::optional<Rect> childClip = clip;
  if (object.hasRect()) {
    const Corners corners = worldCorners(object);
    const Mask* mask = object.tryGet<Mask>();
    // A mask can hide its own image and still clip its children.
    if (const Image* image = object.tryGet<Image>(); image != nullptr && (mask == nullptr || mask->showMaskGraphic)) {
      QuadCommand q;
      q.corners = corners;
      q.color = image->color;
      if (image->hasPicture()) q.texture = PictureSource{image->picture, std::nullopt};
      q.fit = image->preserveAspect ? PictureFit::PreserveAspect : PictureFit::Stretch;
      q.clip = clip;
      // Without a picture the quad is a plain coloured rectangle, unless the image asks to be
      // hidden then.
      if (q.color.a > 0 && (image->hasPicture() || !image->hideWithoutPicture)) list.add(std::move(q));
    }
    if (const VideoPlayer* video = object.tryGet<VideoPlayer>(); video != nullptr && video->picture()) {
      const VideoInfo& info = video->info();
      const VideoPicture& p = *video->picture();
      QuadCommand q;
      q.corners = uprightPictureCorners(corners, p.width, p.height, info.pixelAspect, info.rotation);
      q.texture = StreamSource{video->streamId(), video->picture(), video->pictureSerial()};
      q.clip = clip;
      list.add(std::move(q));
    }
    if (const engine::Text* text = object.tryGet<engine::Text>(); text != nullptr && !text->text.empty()) {
      const Vector2 box = object.localRect().size();
      TextCommand t;
      t.layout = layoutFor(*text, box);
      t.corners = corners;
      t.boxSize = box;
      t.clip = clip;
      list.add(std::move(t));
    }
    // A rotated mask clips to its bounding box: the scissor test is axis-aligned.
    if (mask != nullptr) childClip = narrowed(clip, boundsOf(corners));
  }
  for (const auto& child : object.children()) visit(*child, childClip, list);
}

// Returns the same layout object while nothing compared here changes. A new text property that
// affects layout must be added both to the comparison and to the copies below, or stale layouts
// are returned.
std::shared_ptr<const TextLayout> InterfaceDrawList::layoutFor(const engine::Text& text, Vector2 box) {
  CachedLabel& c = labels_[keyOf(text.handle())];
  // Stamped before the comparison, so that a cache hit also survives the clean-up in collect.
  c.frame = frame_;
  if (c.layout && c.text == text.text && c.fontSize == text.fontSize && c.color == text.color &&
      c.alignment == text.alignment && c.wrap == text.wrap && c.richText == text.richText && c.box == box)
    return c.layout;
  c.text = text.text;
  c.fontSize = text.fontSize;
  c.color = text.color;
  c.alignment = text.alignment;
  c.wrap = text.wrap;
  c.richText = text.richText;
  c.box = box;
  c.layout =
      std::make_shared<TextLayout>(placeLines(fonts_, text.runs(), text.lines(box.x, measurer_), box, text.alignment));
  return c.layout;
}

}  // namespace engine::backend
