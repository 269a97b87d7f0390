/*
 * Holds the rules that turn server records and typed text into what the lobby draws. The functions
 * here are static and work only on their arguments, so none of them touches the records that the
 * model stores.
 */
#include "game/multiFuben/MultiFubenModel.h"

#include <algorithm>
#include <charconv>

#include "util/tools/Ids.h"

namespace game {
namespace {

// Eight digits reach 99999999 at most, which fits the `uint32_t` that `limitValue` returns.
constexpr size_t kLimitDigits = 8;

}  // namespace

bool MultiFubenModel::hasReward(const proto::U21000& info) {
    return info.grade_gain < info.grade_max && info.grade_max >= kFirstRewardGrade;
}

MultiTeamSlots MultiFubenModel::arrangeTeam(const proto::U21006& team, Int64 self) {
    MultiTeamSlots arranged{.selfIsCap = util::Tools::compareId(self, team.rid)};
    // A copy, since the captain is taken out of it below and the record must stay whole.
    std::vector<proto::MultiTeamMember> others = team.mems;
    const auto captain =
        std::ranges::find_if(others, [&](const auto& member) { return util::Tools::compareId(member.rid, team.rid); });
    if (captain != others.end()) {
        arranged.slots.push_back(MultiTeamSlot{.member = *captain, .isCap = true, .isSelf = arranged.selfIsCap});
        others.erase(captain);
    } else {
        arranged.slots.emplace_back();
    }
    // Two places follow the captain's, so the result has three whatever the team's size; members
    // beyond them are dropped.
    for (size_t i = 0; i + 1 < kTeamSize; ++i) {
        if (i >= others.size()) {
            arranged.slots.emplace_back();
            continue;
        }
        arranged.slots.push_back(MultiTeamSlot{.member = others[i],
                                               .selfIsCap = arranged.selfIsCap,
                                               .isSelf = util::Tools::compareId(others[i].rid, self)});
    }
    return arranged;
}

std::vector<MultiTeamRow> MultiFubenModel::pairTeams(const std::vector<proto::MultiTeamEntry>& teams) {
    std::vector<MultiTeamRow> rows;
    // Five teams give rows of 2, 2 and 1; an empty list gives no rows.
    for (size_t i = 0; i < teams.size(); i += 2) {
        MultiTeamRow& row = rows.emplace_back();
        row.push_back(teams[i]);
        if (i + 1 < teams.size()) row.push_back(teams[i + 1]);
    }
    return rows;
}

std::string MultiFubenModel::limitDigits(std::string_view typed) {
    std::string digits;
    for (const char c : typed) {
        if (c >= '0' && c <= '9' && digits.size() < kLimitDigits) digits.push_back(c);
    }
    return digits;
}

uint32_t MultiFubenModel::limitValue(std::string_view field) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Empty text and a number too large for 32 bits both give 0; parsing stops at the first
    // non-digit, so "12a" gives 12.
    return error == std::errc() ? value : 0;
}

}  // namespace game
