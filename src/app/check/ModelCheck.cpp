/*
 * Reads a model through the scene reader and turns the outcome into report entries.
 */
#include "app/check/ModelCheck.h"

#include "platform/scene3d/GltfReader.h"

namespace guide::check {

void checkModel(CheckContext& context, const std::string& path) {
  try {
    const engine::scene3d::ReadModel model = engine::scene3d::readModel(context.store(), path);
    // Reached only when the read succeeds, so a model gets either its notes or one error.
    for (const std::string& note : model.notes) context.report().warning(context.displayPath(model.file), 0, 0, note);
  } catch (const engine::scene3d::ModelError& e) {
    context.report().error(context.displayPath(e.file()), 0, 0, "the model cannot be shown: " + e.reason());
  }
}

}  // namespace guide::check
