#pragma once
#include <optional>
#include <string>

#include "app/check/Contrast.h"
#include "app/check/ElementTree.h"
#include "app/check/Report.h"
#include "app/check/ScreenUses.h"
#include "app/check/StageFacts.h"

namespace guide::check {

struct ScreenDocument {
  const Document& document;  // well-formed
  std::string file;                // as reported
  std::string kind;                // one of the seven screen actions
  const StageFacts* stage = nullptr;  // the kind's stage, nullptr when it cannot be read
  std::optional<Rgba> background;     // the theme's, which the texts are read on
};

// Checks one screen document read as one kind: what the reader refuses, what it would skip, what
// the screen needs and lacks, and the bars against the stage's slots. Returns what the screen
// links to and shows, for the guide walk to follow.
ScreenUses checkScreen(const ScreenDocument& screen, Report& report);

// The number of pictures that a document read as a gallery lists; none when it has no list.
std::optional<std::size_t> galleryPictureCount(const Document& document);

}  // namespace guide::check
