/*
 * Holds routes as named pairs of waypoints, and two further waypoint lists as separate types.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::Entities {

struct Waypoint {
    std::optional<std::string> Address;
    // Plain numbers: an unset coordinate cannot be told from 0.
    double Latitude = 0;
    double Longitude = 0;
};

struct Direction {
    std::optional<std::string> Name;
    std::optional<Waypoint> Start;
    std::optional<Waypoint> End;
};

struct Directions {
    // Qualified because the member has the type's own name.
    std::vector<Entities::Direction> Direction;
};

struct Upperdropdown {
    std::vector<Entities::Waypoint> Waypoint;
};

struct Lowerdropdown {
    std::vector<Entities::Waypoint> Waypoint;
};

}  // namespace Assets::Scripts::Entities
