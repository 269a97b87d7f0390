// The world boss's part of the bosses: its list, the challenge, the damage record and the player's count of tokens.
#pragma once

#include "data/proto/proto_206.h"
#include "game/base/BaseCtrl.h"

namespace game {

class WorldBossCtrl final : public BaseCtrl<WorldBossCtrl> {
public:
    void getWorldBossList();
    void challengeWorldBoss(int bossId);
    void requestWorldBossToken();

private:
    void init() override;

    void syncWorldBossToken(const proto::U20606& record);
};

}  // namespace game
