#pragma once

namespace engine {

// Moves current towards target like a critically damped spring that takes about smoothTime
// seconds; velocity carries over between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// How far content dragged overStretch past its edge appears to move: less and less the farther
// it goes, never more than viewSize.
float rubberDelta(float overStretch, float viewSize);

}  // namespace engine
