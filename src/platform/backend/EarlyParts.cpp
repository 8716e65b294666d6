/*
 * Makes the font and picture parts, and starts decoding the pictures a draw list shows before any
 * renderer exists.
 */
#include "platform/backend/EarlyParts.h"

#include "platform/backend/draw/QuadGeometry.h"

namespace engine::backend {

EarlyParts EarlyParts::open(const ResourceStore& store, const RendererOptions& options, PixelSize frameSize) {
  EarlyParts parts;
  parts.fonts =
      FontLibrary::open(options.fontFolders.empty() ? FontLibrary::defaultFolders(store.roots()) : options.fontFolders);
  // Needs fonts to be set already. The library sits on the heap, so moving the parts does not
  // change its address.
  parts.measurer = std::make_unique<FontTextMeasurer>(*parts.fonts);
  parts.pictures = std::make_unique<PictureLoader>(store, options.pictureMode);
  parts.frameSize = frameSize;
  // driverLoading and localClock are still empty here.
  return parts;
}

void EarlyParts::prefetchPictures(const DrawList& list) const {
  const Rect frame{{0, 0}, {static_cast<float>(frameSize.width), static_cast<float>(frameSize.height)}};
  for (const DrawCommand& command : list.commands()) {
    const auto* quad = std::get_if<QuadCommand>(&command);
    const auto* picture = quad != nullptr ? std::get_if<PictureSource>(&quad->texture) : nullptr;
    // The null test must come first: picture is null for a command that is no quad, and quadShows
    // dereferences quad.
    if (picture == nullptr || !quadShows(*quad, frame)) continue;
    pictures->prefetch({picture->path, decodeLimitFor(pictureSizeOnScreen(*quad, *picture))});
  }
}

}  // namespace engine::backend
