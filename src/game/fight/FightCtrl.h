// The player's skills, their cooldowns and their casting, and the requests to mount and dismount.
#pragma once

#include <span>

#include "engine/base/Geometry.h"
#include "game/base/BaseCtrl.h"

namespace game {

class LivethingObj;

enum class RideMode { DISMOUNT, MOUNT, MOUNT_TO_CHASSIS, CHASSIS_TO_MOUNT };

class FightCtrl final : public BaseCtrl<FightCtrl> {
public:
    /// Whether the skill, or the group whose cooldown it shares, is cooling.
    bool inCooling(int skillId) const;
    /// `hitPos` is where the skill strikes, `dashEnd` where it carries the player.
    void useSkill(int skillId, std::span<LivethingObj* const> targets, engine::Vec2 hitPos, engine::Vec2 dashEnd = {});
    void usePetSkill(int skillId, std::span<LivethingObj* const> targets, engine::Vec2 hitPos);
    void rideHorse(RideMode mode, bool noAnimation = false);
};

}  // namespace game
