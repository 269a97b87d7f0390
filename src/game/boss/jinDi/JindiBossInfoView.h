// The forbidden land's panel in a floor's boss scene: on one tab the floor's bosses with their respawn times, on the
// other its ordinary monsters, each line leading the player there to fight; below them the floor's rage as a number
// and a bar, and while the server has announced one the punishment countdown. The lists fold away under their tabs.
#pragma once

#include "game/boss/BossInfoPanel.h"
#include "util/tools/Countdown.h"
#include "util/tools/SlidingPanel.h"

namespace util {
template <class Item>
class RecyclingList;
}

namespace game {

class JindiBossInfoTextItem;

class JindiBossInfoView final : public BossInfoPanel {
public:
    void init() override;

    void setJindiData() override { setData(); }
    void setRageData() override;
    void setRageTime() override;

    /// Fills both lists anew from the boss model: the entered floor's bosses and its monsters.
    void setData();
    bool isUnfolded() const { return _showStatus; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void showBoss();
    void showMon();
    void onShowBtnClick();
    void showTipsView();

    engine::Handle<util::RecyclingList<JindiBossInfoTextItem>> _bossList;
    engine::Handle<util::RecyclingList<JindiBossInfoTextItem>> _normalList;
    bool _showStatus = true;
    util::Countdown _countdown{scope()};
    util::SlidingPanel _slide;
};

}  // namespace game
