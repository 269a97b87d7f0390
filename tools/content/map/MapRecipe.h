// What a map recipe in src/data/map says; docs/maps.md describes the file. Positions are map pixels, y-up.
#pragma once

#include <string>
#include <vector>

#include "data/map/MapConfig.h"
#include "engine/io/Json.h"

namespace content {

using engine::Vec2;

/// The ground is seen at a slant: a circle on it is this much less high than wide.
inline constexpr float kSlant = 0.72f;

/// The distance over the ground that an offset on the screen stands for.
inline float groundLength(Vec2 offset) {
    return Vec2{offset.x, offset.y / kSlant}.length();
}

/// All ground within `radius` of a point or a winding line.
struct Shape {
    std::vector<Vec2> line;
    float radius = 0;

    /// Negative inside.
    float distance(Vec2 point) const;
};

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to);

struct MapRecipe {
    enum class Floor { Grass, Earth, Flagstones, Court };

    /// A road or a clearing: its floor, and walkable meadow for `verge` pixels around it.
    struct Open {
        Shape shape;
        Floor floor = Floor::Grass;
        float verge = 0;
    };
    struct Grove {
        Shape shape;
        std::vector<std::string> trees;
    };
    struct Area {
        Shape shape;
        config::MapAreaType type;
    };
    struct Span {
        Vec2 from;
        Vec2 to;
    };
    struct Scenery {
        std::string kind;
        Vec2 at;
    };

    std::vector<int> ids;  ///< The maps that share this ground; the first is the art id.
    int width = 0;
    int height = 0;
    uint32_t seed = 0;
    std::string theme;
    engine::Size backdrop;  ///< Empty for a map that borrows another's.
    std::vector<Open> open;
    std::vector<Shape> woods;   ///< Land that cannot be walked.
    std::vector<Shape> chasms;  ///< Cut out of the land.
    std::vector<Shape> islets;  ///< Land that stays in a chasm.
    std::vector<Shape> water;
    std::vector<Span> bridges;
    std::vector<Span> flights;  ///< Flying links that belong to the grid file.
    std::vector<Grove> groves;
    std::vector<Area> areas;
    std::vector<Scenery> scenery;

    static MapRecipe read(const engine::Json& json);
};

}  // namespace content
