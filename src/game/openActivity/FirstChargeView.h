// The two first-charge windows: the opening one, of the server's first days, and the daily one, whose tiers change
// with the event's day and which counts down to the event's end. Both show up to three tier tabs and, for the chosen
// tier, a showcase with its name plate and power, its rewards, and one action: claim it once its recharge is reached,
// or go to the recharge screen while it is not. They follow the model: every new record of the event and every claim
// result moves them to the first tier that can be claimed.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/base/BaseView.h"
#include "game/common/ShowTemplate.h"
#include "game/effect/EffectSlot.h"
#include "game/openActivity/OpenActivityModel.h"
#include "game/tools/BeautyFigure.h"
#include "util/tools/Countdown.h"

namespace engine {
class Widget;
}

namespace game {

class FirstChargeView : public BaseView {
public:
    /// The tier shown, from 1; none while the window is closed or has no tiers.
    std::optional<int> curTab() const { return _curTab; }
    /// Shows tier n, as a touch on its tab does.
    void selecteTab(int n);

    /// What the window stands for; the two windows differ only in it.
    enum class Kind { Opening, Daily };
    Kind kind() const { return _kind; }

protected:
    explicit FirstChargeView(Kind kind) : _kind(kind) {}

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    /// The tiers as the model holds them now; empty before the event's record or on a day without rows.
    std::vector<FirstChargeTier> readTiers() const;
    /// Takes the model's tiers afresh and shows the first that can be claimed, else the one shown (held within the
    /// list), else the first.
    void gotoRewardTab();
    void updatePanel();
    void showNamePlate(const config::FirstChargeRow& row);
    void showFigure(const config::FirstChargeRow& row);
    void clearFigure();
    void updateTimeTxt();

    void onBtnClick(engine::Widget& sender);
    void rewardClickHandler();
    void rechargeClickHandler();
    void closeButtonOnClick();

    Kind _kind;
    std::vector<FirstChargeTier> _tiers;
    std::optional<int> _curTab;
    engine::Vec2 _containerHome;
    engine::Vec2 _containerScale{1, 1};
    engine::Owned<ShowTemplate> _figure;
    BeautyFigure _beauty;
    EffectSlot _tierEffect;
    EffectSlot _backdropLeft;
    EffectSlot _backdropRight;
    util::Countdown _countdown{scope()};
};

class OpenFirstChargeView final : public FirstChargeView {
public:
    OpenFirstChargeView() : FirstChargeView(Kind::Opening) {}
};

class EveryFirstChargeView final : public FirstChargeView {
public:
    EveryFirstChargeView() : FirstChargeView(Kind::Daily) {}
};

}  // namespace game
