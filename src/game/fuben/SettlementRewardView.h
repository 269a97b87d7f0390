// The screens of a won dungeon run that show its rewards: the advancement screen (also the story, VIP and beauty-2
// dungeons'), and the beauty tower's here, and any other kind's screen in its own folder derives
// from `SettlementRewardView`. Each counts down with the dungeon's own count and closes at its end, leaving the
// player where they are; its one button leaves the dungeon.
#pragma once

#include <string_view>

#include "game/base/BaseView.h"
#include "game/common/CloseCountdown.h"
#include "game/common/RewardCells.h"
#include "game/common/SettlementCtrl.h"
#include "game/fuben/FuBenRecords.h"

namespace game {

class SettlementRewardView : public ViewWith<SettlementRecord> {
protected:
    struct Style {
        std::string_view layout;
        CellBand band;
        /// In a dungeon scene the count follows the dungeon's, elsewhere it takes the dungeon's own seconds; without
        /// this, it follows the dungeon's count anywhere and falls back to a few seconds.
        bool bySceneType = true;
    };

    explicit SettlementRewardView(Style style) : _style(style) {}

    const FubenResult& result() const { return _result; }
    /// What the screen shows besides the rewards, at opening.
    virtual void fill() {}
    /// Runs each time the count starts, at opening and at each new count of the dungeon.
    virtual void countDownStarted(bool inDungeon) { static_cast<void>(inDungeon); }

private:
    void init() override;
    void openViewCallBack() override;

    void countDown();
    void leave();

    Style _style;
    FubenResult _result;
    CloseCountdown _countdown{scope()};
};

}  // namespace game
