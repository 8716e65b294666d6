#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/check/ElementTree.h"

namespace guide::check {

// What a screen document asks of the rest of the guide, with where it asks it; the guide walk
// follows the links and looks the resources up.

// A tap that performs an action: a bar button, a tile, a list entry, a picture.
struct Link {
  std::string action;
  std::string data;
  const Element* owner = nullptr;     // the button, tile, entry or picture
  const Element* actionAt = nullptr;  // its "action"
  const Element* dataAt = nullptr;    // its "data", nullptr when absent
};

// A resource path that the screen shows or loads.
struct ResourceUse {
  std::string path;
  const Element* at = nullptr;
};

// The picture slider of an info screen and the galleries its pictures open.
struct SliderUse {
  const Element* images = nullptr;
  std::size_t pictures = 0;
  std::vector<std::string> galleries;  // each gallery once
};

// A paragraph picture that opens a gallery at its "index".
struct ParagraphGalleryUse {
  std::string gallery;
  std::int32_t index = 0;
  const Element* indexAt = nullptr;
};

struct ScreenUses {
  std::vector<Link> links;
  std::vector<ResourceUse> pictures;
  std::vector<ResourceUse> models;
  std::optional<SliderUse> slider;
  std::vector<ParagraphGalleryUse> paragraphGalleries;
};

}  // namespace guide::check
