// The world-boss scene's panel that names the player with the most damage to the boss, with the reward that goes to
// that player. The holder's name follows every report; the reward is drawn from the first report of a known boss and
// stays while the panel is open.
#pragma once

#include "game/boss/BossInfoPanel.h"

namespace game {

class WorldBossMaxHurtInfoView final : public BossInfoPanel {
public:
    void init() override;
    void setMaxHurt(const proto::U20604& msg) override;

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    bool _isSeted = false;
};

}  // namespace game
