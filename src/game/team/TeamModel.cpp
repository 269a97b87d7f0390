/*
 * Keeps the last server reports about teams and turns the waiting invitations and applications
 * into counts for the main screen. Requests gather in two lists, where a repeat is dropped without
 * an event. Reading either list empties it and announces zero, so the getters are for the view
 * that takes the requests over, not for a peek, and a request already handed over can be held
 * again.
 */
#include "game/team/TeamModel.h"

#include <algorithm>

#include "game/team/TeamEvent.h"
#include "util/tools/Ids.h"

namespace game {

TeamInvite TeamInvite::of(const proto::U15325& invite) {
    return {.team_id = invite.team_id,
            .rid = invite.rid,
            .name = invite.name,
            .lev = invite.lev,
            .fc = invite.fc,
            .num = invite.num};
}

TeamInvite TeamInvite::of(const proto::U21012& invite) {
    return {.isMultiFuben = true,
            .dun_id = invite.dun_id,
            .id = invite.id,
            .rid = invite.rid,
            .name = invite.name,
            .lev = invite.lev,
            .fc = invite.fc,
            .num = invite.num};
}

bool TeamModel::isLeader(Int64 rid) const {
    return util::Tools::compareId(_teamData.leader_id, rid);
}

// The pointers lead into `_nearTList` and hold only until the next `updateNearT` or `clean`. With
// `auto_apply` 1, a team of two is listed and a team of three is not.
std::vector<const proto::NearTeam*> TeamModel::getAutoAddNearT() const {
    std::vector<const proto::NearTeam*> open;
    for (const proto::NearTeam& team : _nearTList) {
        if (team.auto_apply == 1 && team.team_num < kMaxMembers) open.push_back(&team);
    }
    return open;
}

void TeamModel::setAutoSelect(int autoInvite, int autoApply) {
    _autoInvite = autoInvite;
    _autoApply = autoApply;
}

void TeamModel::addInviteList(const TeamInvite& invite) {
    // Any two dungeon invitations match, whatever their dungeon or team; ordinary ones match by
    // team, even from different inviters.
    const bool held = std::ranges::any_of(_inviteList, [&](const TeamInvite& other) {
        if (other.isMultiFuben != invite.isMultiFuben) return false;
        return invite.isMultiFuben || other.team_id == invite.team_id;
    });
    if (held) return;
    _inviteList.push_back(invite);
    sys::fire(TeamEvent::SHOW_INVITE_BTN, static_cast<int>(_inviteList.size()));
}

std::vector<TeamInvite> TeamModel::getInviteList() {
    // Emptied before the event, so a listener that reads the model finds none.
    std::vector<TeamInvite> taken = std::exchange(_inviteList, {});
    sys::fire(TeamEvent::SHOW_INVITE_BTN, 0);
    return taken;
}

void TeamModel::addApplyList(const proto::U15322& apply) {
    if (std::ranges::any_of(_applyList,
                            [&](const auto& other) { return util::Tools::compareId(other.rid, apply.rid); }))
        return;
    _applyList.push_back(apply);
    sys::fire(TeamEvent::SHOW_APPLY_POP, applyCount());
}

std::vector<proto::U15322> TeamModel::getApplyList() {
    std::vector<proto::U15322> taken = std::exchange(_applyList, {});
    sys::fire(TeamEvent::SHOW_APPLY_POP, 0);
    return taken;
}

void TeamModel::clean() {
    *this = {};
}

}  // namespace game
