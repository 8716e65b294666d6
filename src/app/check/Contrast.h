#pragma once
#include <cstdint>
#include <string>

namespace guide::check {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Relative luminance of an opaque colour, 0 (black) to 1 (white), as the web's accessibility
// guidelines define it.
double relativeLuminance(Rgba colour);

// Contrast of text drawn in `front` over `back`: 1 (none) to 21 (black on white). Each colour is
// blended by its alpha the way it is drawn: the back over the black of an empty screen, the
// front over the back, so an invisible text has no contrast at all.
double contrastRatio(Rgba front, Rgba back);

inline constexpr double kReadableContrast = 4.5;
// Enough for marks that are not text, such as the slider's dots, to stand out.
inline constexpr double kVisibleContrast = 3.0;

// A ratio as findings write it, "2.95": rounded down, so that a ratio just short of the limit
// never reads as the limit itself.
std::string contrastText(double ratio);

}  // namespace guide::check
