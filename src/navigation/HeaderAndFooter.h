#pragma once
#include "documents/entities/Scene.h"

namespace navigation {

// Fills the stage's header and footer bars from the document: the title, every slot's icon,
// hidden slots for buttons without an action, and listeners that perform the others. Throws
// Failure when the document does not fit the stage; what was filled stays.
void UpdateHeaderAndFooter(const Assets::Scripts::Entities::Scene& scene);

}  // namespace navigation
