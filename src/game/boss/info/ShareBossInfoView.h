// The share-boss scene's side panel: the boss's grade and the name its fight record carries, with what the fight can
// bring. The summoner sees the kill rewards and the damage reward, a helper the help reward. It slides in with the
// first record of the visit and keeps it; its tab slides it out and in again.
#pragma once

#include "game/boss/BossInfoPanel.h"
#include "util/tools/SlidingPanel.h"

namespace game {

class ShareBossInfoView final : public BossInfoPanel {
public:
    void init() override;
    /// Draws the first record of the visit; later ones change nothing.
    void setShareFightInfo(const proto::U20310& record) override;

    void showInfo() { _slide.slideIn(); }
    void hideInfo() { _slide.slideOut(); }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    util::SlidingPanel _slide;
    bool _isSetData = false;
};

}  // namespace game
