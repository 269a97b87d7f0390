// The painting of the first beauty over a black screen: a heart for each part of her story that the player has
// reached, her power, and a ten-second countdown to one button.
#pragma once

#include <vector>

#include "game/base/BaseView.h"
#include "game/guide/GuideCtrl.h"
#include "util/tools/Countdown.h"

namespace game {

class GuideXinItem;

class GuidePaintView final : public ViewWith<PaintViewParam> {
public:
    static constexpr int kCountdownSeconds = 10;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void onCloseClick();
    void showBeauty();

    int _openPart = 0;
    bool _isShow = false;
    std::vector<engine::Handle<GuideXinItem>> _xinList;
    engine::Handle<engine::Node> _spine;
    util::Countdown _countdown{scope()};
};

}  // namespace game
