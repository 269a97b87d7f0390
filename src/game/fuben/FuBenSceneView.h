// The bar over a dungeon: its title (in the beauty tower the chapter's step and name), the phase's time, the start
// announcement, the way out and the side panel of the dungeon's kind. It also starts and stops the automatic battle
// as the phases change.
#pragma once

#include "game/base/BaseView.h"
#include "game/common/SceneBarRoom.h"
#include "game/fuben/FuBenRecords.h"
#include "util/tools/Countdown.h"

namespace game {

class FuBenInfoPanel;

class FuBenSceneView final : public BaseView {
public:
    /// The next tower floor follows: the panel forgets the last one.
    void resetPataInfoView();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void fill();
    void fillTitle(const FubenRecord& record);
    void updateFightInfo();
    void applyCountDown();
    void applyRemainingTime();
    void applyGrade();
    void showTime(int64_t left);
    void exitView();

    std::optional<FubenRecord> _fbData;
    FuBenInfoPanel* _infoView = nullptr;  ///< Lives while the bar is open.
    int _prevType = 0;                    ///< Of the last countdown applied; kept across openings.
    util::Countdown _downTime{scope()};
    util::Countdown _remainTime{scope()};
    SceneBarRoom _room;  ///< The target's plate sits under the bar while it shows.
};

}  // namespace game
