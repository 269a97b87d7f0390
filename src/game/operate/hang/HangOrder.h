// What automatic battle is asked to do.
#pragma once

#include <optional>
#include <variant>

#include "engine/base/Geometry.h"
#include "game/scene/livething/WantedEnemy.h"

namespace game {

/// A goal in the guild battle, and where the server says it is.
struct GuildBattleHang {
    enum class Type {
        Monster,
        Boss,
        Transport,  ///< Carry the player's own flag.
        Gather,     ///< Pick up a free flag.
        Convoy,     ///< Guard the carrier of the player's guild.
        Grab,       ///< Hunt another guild's carrier.
    };

    std::optional<Type> type;  ///< Without one, the goal is chosen on arrival.
    engine::Vec2 pos;
};

/// Without one, the player fights towards the nearest enemy base of the guild war.
struct GuildWarHang {
    enum class Type {
        NORMAL,   ///< The totem comes first, while another guild holds it.
        SPECIAL,  ///< March on `targetBase`.
    };

    Type type{};
    int targetBase = 0;
};

using HangParams = std::variant<std::monostate, GuildBattleHang, GuildWarHang>;

struct HangOrder {
    WantedEnemy target;
    HangParams params;
};

}  // namespace game
