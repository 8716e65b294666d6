#pragma once
#include "platform/core/Weak.h"

namespace engine {
class DisplayObject;
}

namespace navigation {

// The narration's host: the first active object named "Sound", or a new root of that name when
// there is none. Screens make it ahead of a narration and the "audio" action puts its player on
// it, so there is never a second one.
engine::DisplayObject& soundHost();

// The "audio" action: starts the narration at the path in the navigation state's data on the
// player of "Sound" (made when there is none), or stops it when the same clip plays or a paused
// one has its bar; caller, the tapped button, shows the matching icon.
void toggleNarration(engine::ObjectRef caller);
// A new narration bar from "Prefabs/AudioControl" under "body", stored in LoadData::audioControl.
void makeNarrationBar();
// A new bar when a narration plays, for a stage that has just started.
void recreateNarrationBar();

}  // namespace navigation
