// The ground tiles that a view around a point of a map shows.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace util {

struct TargetTile {
    std::string url;
    int row = 0;  ///< Like `col`, counted from the first of these tiles.
    int col = 0;
};

namespace Tools {

/// Column by column.
std::vector<TargetTile> getTargetPosMap(int mapId, engine::Vec2 position, engine::Size view = engine::kDesignSize);

}  // namespace Tools
}  // namespace util
