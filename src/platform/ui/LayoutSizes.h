#pragma once
#include <algorithm>

namespace engine {

// What an object asks of a layout along one axis: at least min, ideally preferred, and a share
// of what is left over in proportion to flexible.
struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

// Sizes that override a content's own; a negative one leaves that size to the content.
inline constexpr LayoutSizes kNoOverrides{-1, -1, -1};

// The content's sizes with the overrides applied; preferred is never below min.
inline LayoutSizes withOverrides(LayoutSizes content, LayoutSizes overrides) {
  if (overrides.min >= 0) content.min = overrides.min;
  if (overrides.preferred >= 0) content.preferred = overrides.preferred;
  if (overrides.flexible >= 0) content.flexible = overrides.flexible;
  content.preferred = std::max(content.preferred, content.min);
  return content;
}

}  // namespace engine
