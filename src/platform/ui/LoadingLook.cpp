#include "platform/ui/LoadingLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/draw/DrawContext.h"

namespace engine {
namespace {

// A square of half-side `half` (in the box's own units) about the middle of the box, turned
// clockwise by `turns`.
Corners turnedSquare(const Corners& c, Vector2 box, float half, double turns) {
  const Vector2 ex = (c[1] - c[0]) / box.x, ey = (c[3] - c[0]) / box.y;
  const Vector2 middle = (c[0] + c[2]) * 0.5f;
  const auto angle = static_cast<float>(-2 * std::numbers::pi * turns);
  const float cs = std::cos(angle), sn = std::sin(angle);
  const Vector2 square[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
  Corners out{};
  for (std::size_t i = 0; i < 4; ++i) {
    const Vector2 p = square[i];
    out[i] = middle + ex * (p.x * cs - p.y * sn) + ey * (p.x * sn + p.y * cs);
  }
  return out;
}

}  // namespace

QuadCommand LoadingLook::mark(const DrawContext& context, double turns, float opacity) const {
  const float half = std::min(markSize, std::min(context.box.x, context.box.y) / 3) / 2;
  return {turnedSquare(context.corners, context.box, half, turns),
          {color.r, color.g, color.b, color.a * opacity},
          PictureSource{picture, std::nullopt},
          {{0, 0}, {1, 1}},
          PictureFit::Stretch,
          context.clip};
}

void LoadingLook::describeDrawing(DrawContext& context) const {
  context.childLoading = this;
  // Unseen, last of all, so that the mark is decoded first and kept before any picture waits
  // with it: asked for with the photographs below, it would come with them.
  if (!(context.box.x > 0) || !(context.box.y > 0)) return;
  (context.atEnd != nullptr ? *context.atEnd : context.list).add(mark(context, 0, 0));
}

void LoadingLook::describeOn(DrawContext& context, float opacity, double waited) const {
  if (!(opacity > 0) || !(context.box.x > 0) || !(context.box.y > 0)) return;
  const Color fill{color.r, color.g, color.b, color.a * fillOpacity * opacity};
  context.list.add(QuadCommand{context.corners, fill, {}, {{0, 0}, {1, 1}}, PictureFit::Stretch, context.clip});
  context.list.add(mark(context, std::fmod(std::max(waited, 0.0) * turnsPerSecond, 1.0), opacity));
}

}  // namespace engine
