#pragma once
#include <optional>
#include <string>
#include <string_view>

// The rule for the gallery's zoom limits, wherever they are given (the gallery document, the
// pinch component in the stage): a limit must be a finite number above 0. An endless limit
// lets the scale grow without bound, one of 0 or less shrinks the picture to nothing.
namespace screens {

// Why the limit is refused, or none.
std::optional<std::string> zoomLimitRefusal(float limit);

// The limit, or the fallback when it is refused; a refusal is logged with `what` ("maxZoom of
// data/en/photos") and the value used instead.
float usableZoomLimit(float limit, float fallback, std::string_view what);

}  // namespace screens
