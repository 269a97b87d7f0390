// What the team dungeon's controller holds of the server's records, and the rules that its screens draw by: the
// reward part of the lobby's red dot, the rest of the world recruit, the pairs of the team list, the combat-power
// limit as typed, and how the player's team falls into the three places of the team view.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/proto/proto_210.h"

namespace game {

/// A member in a place of the team view.
struct MultiTeamSlot {
    proto::MultiTeamMember member;
    bool isCap = false;      ///< The member is the captain.
    bool selfIsCap = false;  ///< The viewing player is the captain.
    bool isSelf = false;     ///< The member is the viewing player.
};

/// The three places: the captain first, then the others in the team's order; an empty place has no member.
struct MultiTeamSlots {
    bool selfIsCap = false;
    std::vector<std::optional<MultiTeamSlot>> slots;  ///< Always three.
};

/// One or two teams of the list, side by side.
using MultiTeamRow = std::vector<proto::MultiTeamEntry>;

class MultiFubenModel {
public:
    static constexpr int kTeamSize = 3;
    /// The grades whose daily rewards are shown and claimed: S, SS and SSS.
    static constexpr int kFirstRewardGrade = 4;
    static constexpr int kTopGrade = 6;

    /// Whether today's best grade has a reward that has not been claimed.
    static bool hasReward(const proto::U21000& info);
    /// Whether the world recruit may go out `now`, the last having gone out at `last` with a rest of `cd` seconds.
    static bool canRecruit(int64_t now, int64_t last, int64_t cd) { return now - last >= cd; }
    /// The places of the team as the player `self` sees it; a team without its captain among the members leaves
    /// the first place empty.
    static MultiTeamSlots arrangeTeam(const proto::U21006& team, Int64 self);
    /// The list two teams a row, the last row alone when the count is odd.
    static std::vector<MultiTeamRow> pairTeams(const std::vector<proto::MultiTeamEntry>& teams);
    /// The combat-power limit as typed: only its digits, at most 8 of them.
    static std::string limitDigits(std::string_view typed);
    /// The limit that the field reads as; 0 for one that reads as no number.
    static uint32_t limitValue(std::string_view field);

    const proto::U21000* fbInfo() const { return _fbInfo ? &*_fbInfo : nullptr; }
    const proto::U21002* teamList() const { return _teamListData ? &*_teamListData : nullptr; }
    /// None while the player is in no team.
    const proto::U21006* selfTeam() const { return _selfTeamData ? &*_selfTeamData : nullptr; }

    void setFbInfo(const proto::U21000& info) { _fbInfo = info; }
    void setTeamList(const proto::U21002& list) { _teamListData = list; }
    void setSelfTeam(const proto::U21006& team) { _selfTeamData = team; }
    void leaveTeam() { _selfTeamData.reset(); }

private:
    std::optional<proto::U21000> _fbInfo;
    std::optional<proto::U21002> _teamListData;
    std::optional<proto::U21006> _selfTeamData;
};

}  // namespace game
