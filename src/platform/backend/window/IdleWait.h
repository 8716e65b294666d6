#pragma once
#include <optional>

namespace engine::backend {

// A frame comes at least this often while nothing is due, so that a tick which watches
// something outside the world without asking for its frame is late by this much at worst.
inline constexpr double kLongestIdle = 0.5;

// How long the window loop may wait for input before the next frame, in seconds, given the world
// time the next frame is due by (none: only input can change anything), the world's time now, and
// whether the input has settled (the next frame would see the same input as the last one). Zero:
// the next frame is due at once.
double idleWait(std::optional<double> due, double now, bool inputSettled);

}  // namespace engine::backend
