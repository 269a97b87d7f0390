// What the server has reported of the war between guilds.
#pragma once

#include "data/proto/proto_212.h"

namespace game {

class GuildWarModel {
public:
    void setPosInfo(const proto::U21208& positions) { _posInfo = positions; }
    /// A base by its number, or the totem; null for one that does not stand.
    const proto::WarPos* getTargetPosInfo(int type) const;
    /// In the server's order.
    std::vector<proto::WarPos> getEnemyBases() const;

    void setTotemsHolder(Int64 guildId) { _totemsHolder = guildId; }
    bool isMyHoldTotems() const;

private:
    proto::U21208 _posInfo;
    Int64 _totemsHolder;
};

}  // namespace game
