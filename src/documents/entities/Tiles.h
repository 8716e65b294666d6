#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::Entities {

struct Tile {
    std::optional<std::string> Icon;
    std::optional<std::string> Text;
    std::optional<std::string> Action;
    std::optional<std::string> Data;
};

// The property bears the name of its item class, so the type is spelled qualified.
struct TileGroup {
    std::vector<Entities::Tile> Tile;
};

struct Tiles {
    std::vector<TileGroup> Tilegroup;
};

}  // namespace Assets::Scripts::Entities
