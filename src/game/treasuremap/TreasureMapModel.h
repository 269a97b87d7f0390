// What treasure-map digging keeps: the last spot that the server named.
#pragma once

#include <optional>

#include "data/proto/proto_302.h"
#include "engine/base/Geometry.h"

namespace game {

class TreasureMapModel {
public:
    void setData(const proto::U30202& spot) { _data = spot; }
    const std::optional<proto::U30202>& getData() const { return _data; }

private:
    std::optional<proto::U30202> _data;
};

namespace treasure {

/// The spot's walk-grid cell, as its link names it: "<gx,gy>".
engine::Vec2 gridOf(const proto::U30202& spot);
/// Whether the role stands close enough to the spot to dig: within the square of half side `posErr` around it.
bool isAtSpot(const proto::U30202& spot, engine::Vec2 rolePos, int posErr);

}  // namespace treasure
}  // namespace game
