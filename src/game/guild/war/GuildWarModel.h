// What the server has last reported of the war between guilds. Each record is kept whole until a newer one of its kind
// comes; leaving the war's map drops none of them.
#pragma once

#include <optional>
#include <vector>

#include "data/proto/proto_212.h"

namespace game {

class GuildWarModel {
public:
    void setEnterInfo(const proto::U21202& info) { _enterInfo = info; }
    void setTotemsInfo(const proto::U21203& totem) { _totemsInfo = totem; }
    void setTotemsHoldInfo(const proto::U21204& holder) { _totemsHoldInfo = holder; }
    void setGuildInfo(const proto::U21205& guilds) { _guildInfo = guilds; }
    void setPersonalInfo(const proto::U21206& standing) { _personalInfo = standing; }
    void setLianshaInfo(const proto::U21207& streak) { _liansha = static_cast<int>(streak.num); }
    void setPosInfo(const proto::U21208& positions) { _posInfo = positions; }
    /// Keeps one answer for each base, the latest.
    void setAttackPosInfo(const proto::U21213& answer);

    const proto::U21202* getEnterInfo() const { return opt(_enterInfo); }
    /// The tier's guilds in the server's order; empty before the first report.
    std::vector<proto::U21202::Guild> getEnterInfoByType(int tier) const;
    const proto::U21202::Guild* getEnterInfoByGid(Int64 gid) const;
    /// The guild's order in its tier; 3 for a guild that the report does not place.
    int getEnterTypeByGid(Int64 gid) const;

    const proto::U21203* getTotemsInfo() const { return opt(_totemsInfo); }
    const proto::U21204* getTotemsHoldInfo() const { return opt(_totemsHoldInfo); }
    /// Whether the player's own guild holds the totem.
    bool isMyHoldTotems() const;

    const proto::U21205* getGuildInfo() const { return opt(_guildInfo); }
    /// The guilds on the map, strongest first. The stored list itself is put in that order, so every reader sees it.
    const std::vector<proto::U21205::Guild>& sortGuildsByHp();

    const proto::U21206* getPersonalInfo() const { return opt(_personalInfo); }
    int getLianshaInfo() const { return _liansha; }

    const proto::U21208* getPosInfo() const { return opt(_posInfo); }
    /// A base by its number, or the totem; null for one that does not stand, and before the first report.
    const proto::WarPos* getTargetPosInfo(int type) const;
    const proto::WarPos* getMyPosInfo() const;
    /// The player's own base; none before the first report.
    std::optional<int> getMyBelong() const;
    /// The bases that still stand, other than the player's own, in the server's order.
    std::vector<proto::WarPos> getEnemyBases() const;
    const proto::U21213* getAttackPosInfoByType(int type) const;

    void clean() { *this = {}; }

private:
    template <class T>
    static const T* opt(const std::optional<T>& record) {
        return record ? &*record : nullptr;
    }

    std::optional<proto::U21202> _enterInfo;
    std::optional<proto::U21203> _totemsInfo;
    std::optional<proto::U21204> _totemsHoldInfo;
    std::optional<proto::U21205> _guildInfo;
    std::optional<proto::U21206> _personalInfo;
    int _liansha = 0;
    std::optional<proto::U21208> _posInfo;
    std::vector<proto::U21213> _attackPosInfo;
};

}  // namespace game
