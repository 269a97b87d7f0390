// One row of the team lists: a nearby team to apply to, an applicant to the player's team, a player to invite, or an
// invitation received. Each has one button; applying and inviting rest for ten seconds per target, however often the
// windows close and open.
#pragma once

#include <optional>

#include "game/base/UITemplate.h"
#include "game/team/TeamModel.h"
#include "util/tools/Cooldown.h"

namespace game {

struct InfoRow {
    enum Kind { NearTeam = 1, Applicant = 2, Candidate = 3, Invitation = 4 };

    int index = NearTeam;
    uint32_t team_id = 0;
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint32_t fc = 0;
    std::optional<int> size;    ///< Members of the team, where the row shows them.
    TeamInvite invite;          ///< Of an invitation.
    bool isMultiFuben = false;  ///< A candidate for the dungeon's team.
    int key = 0;                ///< Tells the rows of one requests window apart.

    static InfoRow of(const proto::NearTeam& team);
    static InfoRow of(const proto::U15322& applicant);
    static InfoRow candidate(Int64 rid, std::string name, int lev, int64_t fc, bool isMultiFuben);
    static InfoRow of(const TeamInvite& invite);
};

class InfoItem final : public TemplateWith<InfoRow> {
public:
    static constexpr int64_t FLUSH_CD = 10;
    /// The size of a full team, after a team's members in its size column.
    static constexpr int TEAM_MAX_NUM = TeamModel::kMaxMembers;

    void reset(InfoRow row);

private:
    void init() override;
    void openViewCallBack() override { reset(_param); }
    void btnClickOne();
    void updateBtnState();
    /// The key of the target's rest; none for the rows that never rest.
    std::optional<std::string> cooldownKey() const;
    int buttonTitle() const;

    util::CooldownTitle _cooldown{scope()};
};

}  // namespace game
