#pragma once
#include <functional>
#include <memory>
#include <thread>

#include "platform/backend/gl/Renderer.h"
#include "platform/backend/text/FontTextMeasurer.h"
#include "platform/draw/DrawList.h"

namespace engine::backend {

// The parts of a backend that need no GL context: the interface font with the measurer that lays
// text out in it, and the picture loader with its workers. Made before the window, they let the
// app build and lay out its first screen and start decoding that screen's pictures while the
// window and its GL context are made; the backend then takes them over.
struct EarlyParts {
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<FontTextMeasurer> measurer;
  std::unique_ptr<PictureLoader> pictures;
  // The size frames will have, as far as it is known before the window opens.
  PixelSize frameSize;
  // The GL drivers loading meanwhile, where the backend has them loaded ahead (a window).
  std::jthread driverLoading;
  // The local clock the backend runs the world on; none where the world keeps its own.
  std::function<double()> localClock;

  // Throws BackendError when a font face is found nowhere. The store must outlive the parts.
  static EarlyParts open(const ResourceStore& store, const RendererOptions& options, PixelSize frameSize);

  // Starts decoding, in the background, every picture the list shows on a frame of frameSize, at
  // the size the renderer will ask for when it draws the list.
  void prefetchPictures(const DrawList& list) const;
};

}  // namespace engine::backend
