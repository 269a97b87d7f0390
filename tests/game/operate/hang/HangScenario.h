// The fixture for the variants of automatic battle that the features give their kinds of map.
#pragma once

#include <optional>

#include "data/cfg/MonData.h"
#include "data/table/Table.h"
#include "game/operate/OperateScenario.h"

namespace game {

class Hang : public Operating {
protected:
    static constexpr Int64 kOwnGuild{7, 1};
    static constexpr Int64 kOtherGuild{7, 2};

    void enter(int mapId, std::optional<Vec2> pos = {}) {
        setAttr("guild_id", kOwnGuild);
        changeScene(mapId, pos);
        peer().clearSent();
    }
    /// Gives the monster table a row that is like an existing one.
    static void cloneRow(int baseId, int like) {
        config::MonsterRow row = config::MonData.monster.at(like);
        row.id = baseId;
        config::edit(config::MonData).monster[baseId] = row;
    }
    template <class P>
    P nextSent() {
        peer().clearSent();
        runUntil([&] { return hasSent<P>(); });
        return sent<P>();
    }
};

}  // namespace game
