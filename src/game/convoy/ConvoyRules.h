// The escort's rules that need no screen: where its road starts and ends, what a painting yields, what raising one
// costs, and when a new record leaves the walk alone.
#pragma once

#include <cstdint>
#include <optional>

#include "data/cfg/EscortData.h"
#include "data/proto/proto_169.h"
#include "engine/base/Geometry.h"

namespace game::convoy {

/// How far from the start point the escort window opens, in pixels.
inline constexpr float kStartRadius = 200;
/// The highest colour of a painting.
inline constexpr int kTopColor = 6;
/// The lowest colour a painting is raised to.
inline constexpr int kFirstTarget = 4;
/// Escorts a day, as the window and the result screen count them, whatever the road's `times` says.
inline constexpr int kEscortsADay = 3;

/// Where an NPC stands on a map, by the map's placements: the first of that NPC.
std::optional<engine::Vec2> findNpcPos(int mapId, int npcId);

/// Whether the escort window may open: on the start map, and, while the role stands anywhere, within the radius of the
/// start point.
bool isInStartArea(int mapId, std::optional<engine::Vec2> rolePos, const config::EscortRoad& road);

/// The experience that a painting of this colour yields at this level: the level's share by the colour, doubled in
/// the double-escort period. 0 for a level or a colour without a row.
int64_t escortExp(int level, int color, bool doubled);

/// The upgrade from `now` to `to`, or none.
const config::EscortUpgrade* findUpgrade(int now, int to);

/// Whether a new record leaves the walk in progress alone: only a blessing that came during the escort.
bool keepsWalk(const std::optional<proto::U16902>& held, const proto::U16902& incoming);

/// What the target picker of the escort window allows.
struct TargetButtons {
    bool prev = false;
    bool next = false;
    bool upgrade = false;
};
TargetButtons targetButtons(int current, int target);

}  // namespace game::convoy
