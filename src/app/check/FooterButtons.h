#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/check/ElementTree.h"

namespace guide::check {

// One child of the footer as the gallery and model screens see it when they look for their
// buttons: the name of the picture its icon shows, from the document's button or else the stage.
struct FooterSlot {
  std::string picture;
  bool hidden = false;               // the document's button has no action
  const Element* button = nullptr;   // the document's "button", nullptr for a stage-only child
};

// The buttons found by picture name: the first child's arrow is turned round into "previous", an
// unturned arrow is "next"; a later child with the same picture replaces an earlier one.
struct FooterRoles {
  std::optional<std::size_t> previous;
  std::optional<std::size_t> next;
  std::optional<std::size_t> zoomOut;
  std::optional<std::size_t> zoomIn;
  std::optional<std::size_t> reset;
};

FooterRoles identifyFooterButtons(const std::vector<FooterSlot>& slots);

}  // namespace guide::check
