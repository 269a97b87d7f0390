// The boss challenges, and the tokens that they cost.
#pragma once

#include <optional>

#include "game/base/BaseCtrl.h"
#include "game/boss/BossDataModel.h"

namespace config {
enum class SceneType;
}

namespace game {

class BossMainCtrl final : public BaseCtrl<BossMainCtrl> {
public:
    struct RealmBoss {
        int floor = 0;
        int id = 0;
    };

    BossDataModel& getModel() { return _model; }

    int getMijingToken() const;
    int getHuanjingToken() const;
    /// None until the server has sent it.
    std::optional<int> getWorldBossToken() const;
    /// The rank boss or world boss whose damage ranking came last; 0 before.
    int getCurBossId() const;
    /// The boss that the server reported last in the secret, demon or illusion realm.
    std::optional<RealmBoss> getRealmBossInfo(config::SceneType realm) const;
    /// Joins the boss that another player shares: its owner, the share's id and the count that the link carries.
    void helpShareBoss(Int64 rid, const std::string& gid, int count);

private:
    BossDataModel _model;
};

}  // namespace game
