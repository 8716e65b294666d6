#pragma once

namespace engine::backend {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The largest size of the source's aspect that fits the limit; never larger than the source,
// never smaller than one pixel a side. A limit of zero or less in a dimension leaves it free.
PixelSize fitWithin(PixelSize source, PixelSize limit);

// The decode limit for an on-screen size: each side rounded up to the next step of a series
// growing by the square root of two from 64 pixels, so sizes that differ a little share one
// decoded picture.
PixelSize decodeLimitFor(PixelSize onScreen);

}  // namespace engine::backend
