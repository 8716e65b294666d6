/*
 * Passes the model document to the shared header and footer update; the parent object is not used.
 */
#include "screens/ModelScreen.h"

#include "navigation/HeaderAndFooter.h"

namespace screens {

void CreateLayout(Assets::Scripts::Entities::Scenes::ModelScene& scene, engine::DisplayObject&) {
  navigation::UpdateHeaderAndFooter(scene);
}

}  // namespace screens
