/*
 * Holds two families of markers: Marker is placed by latitude and longitude, while MarkerAR has no
 * coordinates and carries a tag, a dataset and an optional model instead.
 */
#pragma once

#include "documents/entities/Model.h"

#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::Entities {

struct Marker {
    std::optional<std::string> Name;
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    std::optional<std::string> Icon;
    std::optional<std::string> Action;
    std::optional<std::string> Data;
    // Unlike the texts, coordinates have no unset state and start at 0.
    double Latitude = 0;
    double Longitude = 0;
};

struct Markers {
    std::vector<Entities::Marker> Marker;
};

struct MarkerAR {
    std::optional<std::string> Tag;
    std::optional<std::string> Type;
    std::optional<std::string> Dataset;
    // Held by value, so copying the marker copies its model.
    std::optional<Entities::Model> Model;
    std::optional<std::string> Action;
    std::optional<std::string> Description;
    std::optional<std::string> Data;
};

// Shares the root name "markers" with Markers; the class asked for decides.
struct MarkersAR {
    std::vector<MarkerAR> Marker;
};

}  // namespace Assets::Scripts::Entities
