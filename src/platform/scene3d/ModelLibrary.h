#pragma once
#include <string_view>

#include "platform/scene3d/GltfReader.h"

namespace engine {
class DisplayObject;
class World;
}  // namespace engine

namespace engine::scene3d {

// The model at a resource path, read once and kept while its file stays the same, so a screen
// that is rebuilt (the model viewer's reset) does not read it again. What is shown less than
// the file asks goes to the log when the file is read. Throws ModelError.
ReadModel loadModel(const ResourceStore& store, std::string_view path);
// Models are read again when next asked for: a file a model names (a buffer, a picture) changed,
// which the model's own file does not show.
void forgetModels();

// A fresh instance of the model as a new root of the world, at the origin, unturned: one display
// object for the model, named after the last part of its path ("Models/clock-tower" gives
// "clock-tower"), with the nodes of its scene below it and a mesh renderer on each node with a
// mesh. Throws ModelError when the model cannot be shown.
DisplayObject& instantiateModel(World& world, std::string_view path);

}  // namespace engine::scene3d
