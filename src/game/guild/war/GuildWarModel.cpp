/*
 * Stores the war's reports and answers lookups over them. Until a report has come, its lookups
 * give null, an empty list or a default instead of failing. Many of them return pointers or
 * references into the stored records, so a caller should use the result at once and not keep it
 * past the next report of that kind.
 */
#include "game/guild/war/GuildWarModel.h"

#include <algorithm>

#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Ids.h"

namespace game {

using proto::WarPos;

void GuildWarModel::setAttackPosInfo(const proto::U21213& answer) {
    // Answers are told apart by `type`, the base asked about; a linear search does, as the list
    // holds one entry for each base.
    const auto kept = std::ranges::find(_attackPosInfo, answer.type, &proto::U21213::type);
    if (kept == _attackPosInfo.end()) {
        _attackPosInfo.push_back(answer);
    } else {
        *kept = answer;
    }
}

std::vector<proto::U21202::Guild> GuildWarModel::getEnterInfoByType(int tier) const {
    std::vector<proto::U21202::Guild> guilds;
    if (_enterInfo)
        std::ranges::copy_if(_enterInfo->guilds, std::back_inserter(guilds),
                             [&](const auto& guild) { return guild.type == tier; });
    return guilds;
}

const proto::U21202::Guild* GuildWarModel::getEnterInfoByGid(Int64 gid) const {
    if (!_enterInfo) return nullptr;
    const auto found = std::ranges::find_if(_enterInfo->guilds,
                                            [&](const auto& guild) { return util::Tools::compareId(gid, guild.gid); });
    return found == _enterInfo->guilds.end() ? nullptr : &*found;
}

// What comes back is the guild's `rank`, not the `type` that `getEnterInfoByType` filters by.
int GuildWarModel::getEnterTypeByGid(Int64 gid) const {
    if (!_enterInfo) return 3;
    const auto found = std::ranges::find_if(_enterInfo->guilds,
                                            [&](const auto& guild) { return util::Tools::isSameId(gid, guild.gid); });
    return found == _enterInfo->guilds.end() ? 3 : found->rank;
}

bool GuildWarModel::isMyHoldTotems() const {
    return _totemsHoldInfo && MainRoleVo::instance &&
           util::Tools::compareId(_totemsHoldInfo->gid, MainRoleVo::instance->guild_id);
}

const std::vector<proto::U21205::Guild>& GuildWarModel::sortGuildsByHp() {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::vector<proto::U21205::Guild> kNone;
    if (!_guildInfo) return kNone;
    // The stable sort leaves guilds with equal hit points in the order they had, so repeated calls
    // on one report do not make their rows change places.
    std::ranges::stable_sort(_guildInfo->list, std::ranges::greater{}, &proto::U21205::Guild::total_hp);
    return _guildInfo->list;
}

const WarPos* GuildWarModel::getTargetPosInfo(int type) const {
    if (!_posInfo) return nullptr;
    const auto pos = std::ranges::find(_posInfo->list, type, &WarPos::type);
    return pos == _posInfo->list.end() ? nullptr : &*pos;
}

// Null as well when the report names the player's side but no longer lists its base.
const WarPos* GuildWarModel::getMyPosInfo() const {
    return _posInfo ? getTargetPosInfo(_posInfo->guild_no) : nullptr;
}

std::optional<int> GuildWarModel::getMyBelong() const {
    return _posInfo ? std::optional<int>(_posInfo->guild_no) : std::nullopt;
}

std::vector<WarPos> GuildWarModel::getEnemyBases() const {
    if (!_posInfo) return {};
    // Works on a copy, so the stored positions keep all their entries. With bases 1, 2 and 3 and
    // the totem listed and `guild_no` 2, bases 1 and 3 are left.
    std::vector<WarPos> bases = _posInfo->list;
    std::erase_if(bases,
                  [&](const WarPos& pos) { return pos.type == WarPos::kTotem || pos.type == _posInfo->guild_no; });
    return bases;
}

const proto::U21213* GuildWarModel::getAttackPosInfoByType(int type) const {
    const auto kept = std::ranges::find(_attackPosInfo, type, &proto::U21213::type);
    return kept == _attackPosInfo.end() ? nullptr : &*kept;
}

}  // namespace game
