// What the fight asks of the player's figure, which the scene registers; while none is registered, there is no figure.
// The newest registration counts.
#pragma once

#include <optional>

#include "sys/Registry.h"

namespace game {

enum class RideMode { DISMOUNT, MOUNT, MOUNT_TO_CHASSIS, CHASSIS_TO_MOUNT };

struct FightRole {
    struct Wish {
        int skillId = 0;
        bool isFinal = false;  ///< A car's own choice, which no rotation changes.
    };

    /// The skill that the figure asks for next; none without a figure.
    std::optional<Wish> (*nextSkill)();
    /// Changes between mount and chassis as the figure can by itself. Answers whether the server must be asked to
    /// mount (true) or dismount (false); nothing when it need not be asked, or the figure cannot change now.
    std::optional<bool> (*ride)(RideMode mode, bool noAnimation);
};

using FightRoleRegistration = sys::Registration<FightRole>;

/// The registered figure; null while none is.
inline const FightRole* fightRole() {
    return sys::Registry<FightRole>::newest();
}

}  // namespace game
