// Token awakening's goals and awards, which are achievements of their own table: a goal can be claimed once the
// role's progress reaches it, and a group's award once enough of the group's goals have been claimed. Both pay what
// their row shows.
#include "data/cfg/AchievementData.h"
#include "devserver/features/AchievementFeature.h"
#include "devserver/features/GrownLines.h"

namespace devserver {
namespace {

/// The progress types that count an advancement line's step, by line.
constexpr int kFirstLineType = 1;
constexpr int kLastLineType = 6;

class TokenAwakenFeature final : public GameFeature {
    void init() override {
        achievements().addClaimRule([this](const Session& player, int id) { return claimOf(player, id); });
    }

    AchievementFeature& achievements() const { return server().feature<AchievementFeature>(); }

    std::optional<AchievementFeature::Claim> claimOf(const Session& player, int id) const {
        const config::TokenTaskRow* row = config::AchievementData.token.find(id);
        if (!row) return std::nullopt;
        const config::TokenGroupRow* group = config::AchievementData.group.find(row->group);
        const bool reached = group && group->id == id ? claimedGoals(player, *group) >= row->req_val
                                                      : progressOf(player, row->type) >= row->req_val;
        return AchievementFeature::Claim{.reached = reached, .gains = row->show_item};
    }

    int claimedGoals(const Session& player, const config::TokenGroupRow& group) const {
        int claimed = 0;
        for (const auto& [id, row] : config::AchievementData.token) {
            if (row.group == group.group && id != group.id && achievements().isClaimed(player, id)) ++claimed;
        }
        return claimed;
    }

    /// 0 for a kind of progress that this server does not follow, so that such a goal is never reached.
    int64_t progressOf(const Session& player, int type) const {
        if (type >= kFirstLineType && type <= kLastLineType) {
            const auto& lines = player.state<Lines>().lines;
            const auto line = lines.find(type);
            return line == lines.end() ? 0 : line->second.step;
        }
        return achievements().progressOf(player, type).value_or(0);
    }
};

const GameFeature::Registration<TokenAwakenFeature> kTokenAwakenFeatureRegistration;

}  // namespace
}  // namespace devserver
