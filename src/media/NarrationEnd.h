#pragma once

namespace media {

// The narration is over and its bar closes: the player stands still with the slider in the last
// partial second of the clip (whole seconds equal), or it stopped because the clip played to its
// end. The second case closes a bar whose last progress step fell short of the last whole second
// (a clip of 125.05 s last shown at 124.9 s), which the first alone would leave open.
bool narrationEnded(bool playing, float sliderValue, float clipLength, bool playedToEnd);

}  // namespace media
