// The rank boss's part of the bosses: the list of the role's step, the challenge and the token's purchase, which rank
// bosses the player watches, and the reminder of a watched boss about to return.
#pragma once

#include <cstdint>

#include "data/proto/proto_204.h"
#include "game/base/BaseCtrl.h"

namespace game {

class RankBossCtrl final : public BaseCtrl<RankBossCtrl> {
public:
    /// The seconds before a watched rank boss returns at which the player is reminded.
    static constexpr int kRespawnNoticeSeconds = 15;

    void getRankBossList();
    /// Refused while the player escorts.
    void challengeRankBoss(int bossId);
    void getRankBossItem();

private:
    void init() override;

    void onLevelChange(int64_t level);
    void checkTimeNotice();
    void syncRankBossList(const proto::U20401& record);
};

}  // namespace game
