// The bar over a dungeon: the title, the dress and the side panel that the dungeon's kind declares (`FuBenKind.h`),
// the phase's time, the start announcement and the way out. It also starts and stops the automatic battle
// as the phases change.
#pragma once

#include "game/base/BaseView.h"
#include "game/common/DungeonBarClock.h"
#include "game/common/SceneBarRoom.h"
#include "game/fuben/FuBenRecords.h"

namespace game {

class FuBenInfoPanel;

class FuBenSceneView final : public BaseView {
private:
    /// The bar's layout on the main screen's layer, and its way out; the kind's side panel opens with the bar.
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void fill();
    void fillTitle(const FubenRecord& record);
    void updateFightInfo();
    void applyCountDown();
    void applyRemainingTime();
    void applyGrade();
    void exitView();

    std::optional<FubenRecord> _fbData;
    FuBenInfoPanel* _infoView = nullptr;  ///< Lives while the bar is open.
    int _prevType = 0;                    ///< Of the last countdown applied; kept across openings.
    DungeonBarClock _clock{*this};
    SceneBarRoom _room;  ///< The target's plate sits under the bar while it shows.
};

}  // namespace game
