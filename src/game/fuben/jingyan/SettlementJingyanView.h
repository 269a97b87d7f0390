// The end of an experience-dungeon run: its grade stamped in with a flash of light, the monsters killed and the
// experience gained, counted down with the dungeon; its button leaves the dungeon.
#pragma once

#include "game/base/BaseView.h"
#include "game/common/CloseCountdown.h"
#include "game/common/SettlementCtrl.h"
#include "game/effect/EffectSlot.h"

namespace game {

namespace SettlementType {
inline constexpr int jingyan = 1;
}  // namespace SettlementType

class SettlementJingyanView final : public ViewWith<SettlementRecord> {
public:
    static constexpr int kStampEffect = 30021;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void showGrade(int grade);
    void stampIn();
    void countDown();
    void leave();

    int _dungeonId = 0;
    EffectSlot _effect;
    CloseCountdown _countdown{scope()};
};

}  // namespace game
