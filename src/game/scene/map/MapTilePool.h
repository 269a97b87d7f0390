// The idle tiles of the ground and the backdrop. Once it holds enough, scrolling makes no new sprite.
#pragma once

#include <deque>

#include "game/scene/map/MapTile.h"

namespace game {

class MapTilePool {
public:
    /// Adds the tile that has been idle longest to `layer`, or a new one.
    MapTile& getTile(engine::Node& layer);
    void freeTile(MapTile& tile);

private:
    std::deque<engine::Owned<engine::Node>> _idle;
};

}  // namespace game
