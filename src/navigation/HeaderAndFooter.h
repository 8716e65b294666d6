#pragma once
#include <cstddef>

#include "documents/entities/Scene.h"

namespace engine {
class DisplayObject;
class Text;
}  // namespace engine

namespace navigation {

// The header's button slots: its children but the title, and the counter "CountText" too when
// one is shown anywhere on the stage. The screens and `guide check` both count through this.
std::size_t headerSlotCount(std::size_t headerChildren, bool countTextShown);

// The label that shows the title: the first text label in the header's active hierarchy, the
// header itself first. None when there is none.
engine::Text* titleLabel(engine::DisplayObject& header);

// Fills the stage's header and footer bars from the document: the title, every slot's icon,
// hidden slots for buttons without an action, and listeners that perform the others. Throws
// Failure when the document does not fit the stage; what was filled stays.
void UpdateHeaderAndFooter(const Assets::Scripts::Entities::Scene& scene);

}  // namespace navigation
