// The guild battle's field and its three flags, which its boss's death brings out: each lies on the ground, is carried,
// or is home in a camp. Number 0 marks a flag that is not out.
#pragma once

#include <array>
#include <cstdint>

#include "data/fields/Int64.h"
#include "data/map/GridPos.h"
#include "data/proto/proto_209.h"
#include "engine/base/Geometry.h"

namespace devserver {

constexpr int kGuildBattleMap = 1200;
/// The middle of the field, between the two camps, where the boss stands.
constexpr engine::Vec2 kGuildBattleCourt{2020, 1220};
/// A cell of the map's walking grid, in pixels.
constexpr float kGuildBattleCell = config::kGridSize;

struct BattleFlag {
    int number = 0;
    Int64 object;   ///< Its gatherable while it lies on the ground.
    Int64 carrier;  ///< Zero while it lies.
    Int64 carrierGuild;
    engine::Vec2 at;
    bool home = false;
    double nearEnemy = 0;
};

using BattleFlags = std::array<BattleFlag, proto::P20917::kFlags>;

/// The `battle_status` of a carrier, by flag, which its wing shows.
constexpr int64_t carrierStatusOf(int flag) {
    return int64_t{1} << (flag - 1);
}

/// The flag of that number while it is out and not home; null otherwise.
inline BattleFlag* flagOf(BattleFlags& flags, int number) {
    for (BattleFlag& flag : flags) {
        if (flag.number == number && !flag.home) return &flag;
    }
    return nullptr;
}

/// The flag that the player carries; null for none.
inline const BattleFlag* carriedBy(const BattleFlags& flags, Int64 rid) {
    for (const BattleFlag& flag : flags) {
        if (flag.number != 0 && !flag.home && flag.carrier == rid) return &flag;
    }
    return nullptr;
}

/// The flag on the ground nearest to a place; null while none lies.
inline BattleFlag* nearestLying(BattleFlags& flags, engine::Vec2 here) {
    BattleFlag* nearest = nullptr;
    for (BattleFlag& flag : flags) {
        if (flag.number == 0 || flag.home || flag.carrier != Int64{}) continue;
        if (!nearest || here.distance(flag.at) < here.distance(nearest->at)) nearest = &flag;
    }
    return nearest;
}

/// A flag that a member of another guild than `gid` carries; null for none.
inline const BattleFlag* carriedByOthers(const BattleFlags& flags, Int64 gid) {
    for (const BattleFlag& flag : flags) {
        if (flag.number != 0 && !flag.home && flag.carrier != Int64{} && flag.carrierGuild != gid) return &flag;
    }
    return nullptr;
}

/// A flag that a member of `gid` carries; null for none.
inline const BattleFlag* carriedByGuild(const BattleFlags& flags, Int64 gid) {
    for (const BattleFlag& flag : flags) {
        if (flag.number != 0 && !flag.home && flag.carrier != Int64{} && flag.carrierGuild == gid) return &flag;
    }
    return nullptr;
}

}  // namespace devserver
