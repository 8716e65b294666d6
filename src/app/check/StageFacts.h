#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/io/StageFile.h"

namespace guide::check {

// What a screen stage offers the documents shown on it: its bars' button slots.
struct StageFacts {
  std::string name;
  // Button slots of the header: its children but the title, and the counter on a stage that has
  // an active "CountText". None when the stage has no active "header".
  std::optional<int> headerSlots;
  // Children of the footer, and the picture each child's icon (child 0) shows from the stage,
  // empty when none. None when the stage has no active "footer".
  std::optional<int> footerChildren;
  std::vector<std::string> footerPictures;
  // Carries a screen loader, which reads the document that the action's data names.
  bool loader = false;
};

StageFacts stageFacts(const std::string& name, const engine::StagePlan& stage);

}  // namespace guide::check
