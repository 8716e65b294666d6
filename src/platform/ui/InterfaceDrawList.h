#pragma once
#include "platform/draw/DrawList.h"
#include "platform/text/TextMeasurer.h"

namespace engine {

class World;
class PictureAvailability;

// The interface's draw commands: the visuals of every active object with a rectangle in the
// loaded stages, in find order (later on top), each describing itself on its rectangle's four
// world corners, clipped by the masks above it, with the loading look above it in force.
void describeInterface(const World& world, const TextMeasurer& measurer, DrawList& list,
                       const PictureAvailability* pictures = nullptr);

}  // namespace engine
