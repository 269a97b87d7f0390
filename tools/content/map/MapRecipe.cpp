/*
 * Turns the JSON of a map recipe into a MapRecipe and measures distances to its shapes. read()
 * builds each list through readList(), bending lines into curves as it goes, and checks the
 * finished recipe before returning it. Distances are taken over the slanted ground, not on the
 * screen.
 */
#include "content/map/MapRecipe.h"

#include "engine/base/Error.h"

namespace content {

using engine::Json;

namespace {

using Floor = MapRecipe::Floor;
using config::MapAreaType;

constexpr std::pair<std::string_view, Floor> kFloors[] = {
    {"grass", Floor::Grass}, {"earth", Floor::Earth}, {"flagstones", Floor::Flagstones}, {"court", Floor::Court}};
constexpr std::pair<std::string_view, MapAreaType> kAreas[] = {{"safe", MapAreaType::SAFE},
                                                               {"mask", MapAreaType::MASK},
                                                               {"swim", MapAreaType::SWIM},
                                                               {"monster", MapAreaType::MONSTER}};
constexpr int kStepsPerBend = 5;
constexpr int kRoadVerge = 220;
constexpr int kClearingVerge = 90;

// Names are compared exactly, and one that is not in the table ends in engine::fail.
auto readChoice(const auto& choices, const Json& name) {
    for (const auto& [known, value] : choices) {
        if (known == name.asString()) return value;
    }
    engine::fail("\"{}\" is not known here", name.asString());
}

Vec2 readPoint(const Json& json) {
    return {json.at(0).asFloat(), json.at(1).asFloat()};
}

template <class Read>
auto readList(const Json& owner, std::string_view key, Read read) {
    // decltype only takes the type that read returns and does not call it. A key that is absent
    // gives an empty list, so lists are optional in the recipe.
    std::vector<decltype(read(owner))> items;
    if (const Json* list = owner.find(key)) {
        for (const Json& item : list->asArray()) items.push_back(read(item));
    }
    return items;
}

/// A Catmull-Rom curve through the points.
std::vector<Vec2> wind(const std::vector<Vec2>& points) {
    std::vector<Vec2> line;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 from = points[i], to = points[i + 1];
        // The tangent at a point is half the way between its two neighbours. At either end the
        // point itself stands in for the neighbour it lacks, which halves the tangent there
        // without reading outside the list.
        const Vec2 leaving = (to - points[i == 0 ? 0 : i - 1]) / 2;
        const Vec2 arriving = (points[std::min(i + 2, points.size() - 1)] - from) / 2;
        for (int step = 0; step < kStepsPerBend; ++step) {
            const float t = static_cast<float>(step) / kStepsPerBend;
            // The cubic Hermite form: an eased blend of the two ends plus tangents that vanish at
            // both of them, so the curve passes through each given point.
            line.push_back(lerp(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
        }
    }
    // t stops at 0.8, so each bend leaves out its end and the next one starts with it; only the
    // last point has to be added. Three points give 2 * 5 + 1 = 11. The list must not be empty.
    line.push_back(points.back());
    return line;
}

Shape readShape(const Json& json) {
    const std::vector<Vec2> points = readList(json, "through", readPoint);
    // With fewer than two points in "through", "at" is required and is stored twice, so a line has
    // at least two points and loops over segments also work for a round clearing.
    return {points.size() > 1 ? wind(points) : std::vector(2, readPoint(json.at("at"))), json.at("radius").asFloat()};
}

MapRecipe::Open readOpen(const Json& json, int verge) {
    return {readShape(json), readChoice(kFloors, json.get("floor", "grass")), json.get("verge", verge).asFloat()};
}

MapRecipe::Span readSpan(const Json& json) {
    return {readPoint(json.at(0)), readPoint(json.at(1))};
}

}  // namespace

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    // Dividing y by kSlant undoes the slant, so 72 pixels up the screen count as 100 over the
    // ground.
    const Vec2 along{to.x - from.x, (to.y - from.y) / kSlant};
    const Vec2 offset{point.x - from.x, (point.y - from.y) / kSlant};
    // The floor of 1 avoids dividing zero by zero when both ends coincide, as they do for a shape
    // given by "at". The share is then 0 and the distance is that to the point.
    const float share = std::clamp(offset.dot(along) / std::max(along.lengthSquared(), 1.f), 0.f, 1.f);
    return (offset - along * share).length();
}

float Shape::distance(Vec2 point) const {
    float nearest = groundLength(point - line.front());
    for (size_t i = 1; i < line.size(); ++i)
        nearest = std::min(nearest, distanceToSegment(point, line[i - 1], line[i]));
    return nearest - radius;
}

MapRecipe MapRecipe::read(const Json& json) {
    const auto readName = [](const Json& name) { return name.asString(); };
    const Vec2 backdrop = readPoint(json.get("backdrop", Json::Array{0, 0}));
    MapRecipe recipe{
        .ids = readList(json, "ids", [](const Json& id) { return id.asInt(); }),
        .width = json.at("size").at(0).asInt(),
        .height = json.at("size").at(1).asInt(),
        .seed = static_cast<uint32_t>(json.at("seed").asInt()),
        .theme = json.at("theme").asString(),
        .backdrop = {backdrop.x, backdrop.y},
        .open = readList(json, "roads", [](const Json& road) { return readOpen(road, kRoadVerge); }),
        .woods = readList(json, "woods", readShape),
        .chasms = readList(json, "chasms", readShape),
        .islets = readList(json, "islets", readShape),
        .water = readList(json, "water", readShape),
        .bridges = readList(json, "bridges", readSpan),
        .flights = readList(json, "flights", readSpan),
        .groves = readList(json, "groves",
                           [&](const Json& grove) {
                               return Grove{readShape(grove), readList(grove, "trees", readName)};
                           }),
        .areas = readList(json, "areas",
                          [](const Json& area) {
                              return Area{readShape(area), readChoice(kAreas, area.at("type"))};
                          }),
    };
    // Clearings join the roads in one list, after them, and differ only in their default verge.
    for (Open& open : readList(json, "clearings", [](const Json& item) { return readOpen(item, kClearingVerge); })) {
        recipe.open.push_back(std::move(open));
    }
    const Json scenery = json.get("scenery", Json::Members{});
    for (const auto& [kind, places] : scenery.asObject()) {
        for (const Json& place : places.asArray()) recipe.scenery.push_back({kind, readPoint(place)});
    }

    // Planting draws an index into a grove's trees, which needs at least one entry.
    if (std::ranges::any_of(recipe.groves, [](const Grove& grove) { return grove.trees.empty(); })) {
        engine::fail("a grove needs \"trees\"");
    }
    if (recipe.ids.empty()) engine::fail("a map needs at least one of \"ids\"");
    if (std::min(recipe.width, recipe.height) <= 0 || recipe.width % config::kGridSize != 0 ||
        recipe.height % config::kGridSize != 0) {
        engine::fail("the size must be a multiple of {}", config::kGridSize);
    }
    return recipe;
}

}  // namespace content
