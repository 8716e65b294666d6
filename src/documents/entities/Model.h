/*
 * Describes a model by name, scale, rotation and a vertical pair of numbers, each of which can be
 * unset.
 */
#pragma once

#include <optional>
#include <string>

namespace Assets::Scripts::Entities {

// Euler angles in degrees.
struct Rotation {
    // An unset angle differs from 0 degrees.
    std::optional<float> X;
    std::optional<float> Y;
    std::optional<float> Z;
};

struct Model {
    std::optional<std::string> Name;
    std::optional<float> Scale;
    std::optional<Entities::Rotation> Rotation;
    std::optional<float> ymin;
    std::optional<float> ymax;
};

}  // namespace Assets::Scripts::Entities
