// The share boss's part of the bosses: the player's own boss, its summoning and the call for help, joining a boss that
// another player shares, and the share boss's result. What the server reports goes into the bosses' model.
#pragma once

#include <string>

#include "data/proto/proto_203.h"
#include "game/base/BaseCtrl.h"

namespace game {

class ShareBossCtrl final : public BaseCtrl<ShareBossCtrl> {
public:
    /// Only while the share-boss tab is open for the role.
    void getShareBossInfo();
    void challengeShareBoss();
    /// Joins the boss that another player shares, with the role, share and count that its link carries.
    void helpShareBoss(Int64 rid, const std::string& gid, int count);
    void callShareBoss();
    void shareBossGetHelp();
    void getShareBossOnlineInfo();

private:
    void init() override;

    void syncShareBossData(const proto::U20301& record);
    void shareBossResult(const proto::U20305& result);
    void syncShareBossFightInfo(const proto::U20310& record);
};

}  // namespace game
