/*
 * Shows the recharge reward tiers of either the opening or the daily event, as _kind says.
 * gotoRewardTab copies the tiers from the model and picks a tab, selecteTab marks it, and
 * updatePanel draws the chosen tier; this chain runs at opening and again at each update event.
 * The buttons just send a claim or open the recharge window, so a new state shows when the next
 * update arrives. _curTab counts from 1 and is empty while there are no tiers.
 */
#include "game/openActivity/FirstChargeView.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "data/cfg/OutlookData.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/charge/ChargeCtrl.h"
#include "game/common/CommonPower.h"
#include "game/common/RewardCells.h"
#include "game/effect/EffectCtl.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/openActivity/OpeningChargeTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/Sex.h"
#include "util/tools/StepNumerals.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using namespace OPENACTIVITY;

// The number of tabs in the layout, and so the upper end of every Button_, red_point_ and
// price_img_ name built here.
constexpr int kMostTiers = 3;
/// Companions' skeletons are model ids 1 to 10; any other id but 0 is a figure.
constexpr int kLastSkeleton = 10;
constexpr float kPercent = 100;
constexpr int kShowcaseZ = 1;

constexpr engine::Color kSelectedTitle{255, 233, 83};
constexpr engine::Color kTitle{71, 91, 139};

struct Backdrop {
    int effect;
    engine::Vec2 at;
};
constexpr Backdrop kBackdropLeft{30042, {100, 126}};
constexpr Backdrop kBackdropRight{30043, {400, 126}};

/// The yuan still to recharge, from the gold: 95 is 10.
int64_t yuanOf(int64_t gold) {
    // Ten gold make a yuan, and a begun yuan counts whole: 90 gives (90 + 9) / 10 = 9, while 91
    // gives 10. A negative amount is taken as 0.
    return (std::max<int64_t>(gold, 0) + 9) / 10;
}

std::string tabName(int k) {
    return fmt::format("Button_{}", k);
}

}  // namespace

void FirstChargeView::init() {
    _uiPath = "src/data/ui/openActivity/FirstChargeUI";
    on("onBtnClick", &FirstChargeView::onBtnClick);
    on("rewardClickHandler", &FirstChargeView::rewardClickHandler);
    on("rechargeClickHandler", &FirstChargeView::rechargeClickHandler);
    on("closeButtonOnClick", &FirstChargeView::closeButtonOnClick);
    // The backdrop only keeps touches from the world behind.
    ignore("blockTouch");
}

void FirstChargeView::openViewCallBack() {
    const bool isDaily = _kind == Kind::Daily;
    setVisible("Image_14", isDaily);
    // Everything that depends on the tier or the event starts hidden; gotoRewardTab and
    // updateTimeTxt below show what applies.
    for (int k = 1; k <= kMostTiers; ++k) setVisible(fmt::format("price_img_{}", k), false);
    setVisible("kaifu_1", false);
    setVisible("kaifu_2", false);
    setVisible("open_title_img", !isDaily);
    setVisible("every_title_img", isDaily);
    setVisible("t_2", false);
    setText("need_txt", "");
    setVisible("need_txt", false);

    engine::Node& backdrop = node("di_effect_container");
    _backdropLeft = EffectCtl::playNormalEff(
        kBackdropLeft.effect, {.position = kBackdropLeft.at, .parent = &backdrop, .z = kShowcaseZ, .isUI = true});
    _backdropRight = EffectCtl::playNormalEff(
        kBackdropRight.effect, {.position = kBackdropRight.at, .parent = &backdrop, .z = kShowcaseZ, .isUI = true});

    for (int k = 1; k <= kMostTiers; ++k) setVisible(fmt::format("red_point_{}", k), false);
    engine::Node& container = node("model_container");
    // Must be read before gotoRewardTab: its updatePanel calls clearFigure, which puts the
    // container back to these two values.
    _containerHome = container.getPosition();
    _containerScale = container.getScale();

    gotoRewardTab();
    // Each kind listens to its own event, so news of the other one does not redraw this window.
    listen(
        isDaily ? OpenActivityEvent::UPDATE_EVERY_FIRST_CHARGE_INFO : OpenActivityEvent::UPDATE_OPEN_FIRST_CHARGE_INFO,
        &FirstChargeView::gotoRewardTab);
    if (isDaily) updateTimeTxt();
}

void FirstChargeView::closeViewCallBack() {
    // Also moves the container back to its home, so that the next opening measures that and not a
    // tier's offset.
    clearFigure();
    _backdropLeft.reset();
    _backdropRight.reset();
    // The countdown's handler writes to this window's text, so it must not run on after closing.
    _countdown.stop();
    // Forgetting the choice makes the next opening start at a claimable tier or at the first.
    _curTab.reset();
    _tiers.clear();
}

// Gives a list of the window's own, so what is drawn and what a click indexes stay the same until
// the next gotoRewardTab. Daily data that the model does not have becomes an empty list.
std::vector<FirstChargeTier> FirstChargeView::readTiers() const {
    const OpenActivityModel& model = OpenActivityCtrl::instance->getModel();
    if (_kind == Kind::Opening) return model.getOpenFirstRechargeData();
    const std::vector<FirstChargeTier>* tiers = model.getEveryFirstRechargeData();
    return tiers ? *tiers : std::vector<FirstChargeTier>{};
}

void FirstChargeView::gotoRewardTab() {
    _tiers = readTiers();
    // The layout has three tabs; a longer list shows its first three.
    if (_tiers.size() > kMostTiers) _tiers.resize(kMostTiers);
    const int count = static_cast<int>(_tiers.size());
    if (_tiers.empty()) {
        if (_kind == Kind::Daily) {
            const OpenActivityModel& model = OpenActivityCtrl::instance->getModel();
            // The day serves the warning alone. The second event is asked when the first gives
            // none, and 0 is logged if neither has a day.
            std::optional<int> day = model.getNowDay(ACT_EVERY_FIRSTCHARGE);
            if (!day) day = model.getNowDay(ACT_EVERY_FIRSTCHARGE_TWO);
            engine::logWarning("每日首充界面不存在第{}天的配置", day.value_or(0));
        }
        _curTab.reset();
        return updatePanel();
    }
    // The first claimable tier takes the selection, even from a tab that the player picked;
    // without one the pick stays. The search counts from 0 and the tabs from 1, so a hit on the
    // second element selects tab 2.
    const auto claimable = std::ranges::find(_tiers, OpeningRowState::kClaimable, &FirstChargeTier::state);
    if (claimable != _tiers.end()) {
        _curTab = static_cast<int>(claimable - _tiers.begin()) + 1;
    } else {
        // A new day's shorter list cannot keep a tier beyond its end.
        _curTab = std::clamp(_curTab.value_or(1), 1, count);
    }
    selecteTab(*_curTab);
}

// Takes any number, since a click passes a widget's tag, and brings it into the range of the
// present tiers.
void FirstChargeView::selecteTab(int n) {
    if (_tiers.empty()) return;
    n = std::clamp(n, 1, static_cast<int>(_tiers.size()));
    _curTab = n;
    // The opening window colours and bannners two tabs; a third tier has its tab and content only.
    const bool isDaily = _kind == Kind::Daily;
    const int highlighted = isDaily ? 3 : 2;
    for (int k = 1; k <= kMostTiers; ++k) {
        engine::Button& tab = button(tabName(k));
        const bool chosen = k == n;
        // The chosen tab is disabled so that it takes no second tap, which is why the disabled
        // title colour is set along with the normal one.
        tab.setEnabled(!chosen);
        if (k > highlighted) continue;
        tab.setTitleColor(chosen ? kSelectedTitle : kTitle);
        tab.setDisabledTitleColor(chosen ? kSelectedTitle : kTitle);
        setVisible(isDaily ? fmt::format("price_img_{}", k) : fmt::format("kaifu_{}", k), chosen);
    }
    updatePanel();
}

// Draws from _tiers and _curTab without changing them. It first hides what belongs to a single
// tier and then shows what the chosen one needs, so nothing of the tier before remains.
void FirstChargeView::updatePanel() {
    const int count = static_cast<int>(_tiers.size());
    for (int k = 1; k <= kMostTiers; ++k) {
        engine::Button& tab = button(tabName(k));
        tab.setVisible(k <= count);
        if (k <= count) tab.setTitleText(_tiers[k - 1].row.tab_name);
        setVisible(fmt::format("red_point_{}", k), k <= count && _tiers[k - 1].state == OpeningRowState::kClaimable);
    }
    setVisible("name_mc_1", false);
    setVisible("name_mc_2", false);
    setVisible("reward_btn", false);
    setVisible("recharge_btn", false);
    setVisible("already_img", false);
    setVisible("need_txt", false);
    button("reward_btn").setEnabled(false);
    clearFigure();

    // Without tiers there is nothing to show, to claim or to recharge for.
    if (!_curTab || *_curTab > count) {
        // gotoRewardTab comes here directly when the list is empty, past selecteTab, so the
        // banners of the last choice have to be hidden here.
        for (const std::string_view name : {"kaifu_1", "kaifu_2", "price_img_1", "price_img_2", "price_img_3"})
            setVisible(name, false);
        showRewardCells(*this, {}, {.prefix = "itemReward", .keepPlaces = true});
        nested<CommonPower>("power").setVisible(false);
        return;
    }
    const FirstChargeTier& tier = _tiers[*_curTab - 1];
    const config::FirstChargeRow& row = tier.row;
    showNamePlate(row);
    showRewardCells(*this, row.gain, {.prefix = "itemReward", .keepPlaces = true});
    CommonPower& power = nested<CommonPower>("power");
    // A power of 0 means that the row states none, and hides the number.
    power.setVisible(row.power != 0);
    if (row.power != 0) power.setNum(row.power);
    showFigure(row);

    // One of three shows: the claim button, the recharge button or the already_img mark. Any state
    // but the first two counts as already claimed.
    switch (tier.state) {
        case OpeningRowState::kClaimable:
            setVisible("reward_btn", true);
            button("reward_btn").setEnabled(true);
            break;
        case OpeningRowState::kShort:
            setVisible("recharge_btn", true);
            // Without a remaining amount the recharge button stands alone, as need_txt was hidden
            // above.
            if (tier.leftNum) {
                setText("need_txt", config::lang.format(OpeningChargeTexts::kStillToCharge, yuanOf(*tier.leftNum)));
                setVisible("need_txt", true);
            }
            break;
        default: setVisible("already_img", true); break;
    }
}

// name_mc_1 carries a name alone and name_mc_2 a name with step numerals. updatePanel has hidden
// both, so a row without a name shows neither.
void FirstChargeView::showNamePlate(const config::FirstChargeRow& row) {
    if (row.show_name.text.empty()) return;
    // No step, or a step of 0, is a plate without steps; one that the glyphs cannot write shows the name alone.
    const int64_t step = row.show_name.number.value_or(0);
    if (step == 0 || util::Tools::getStepNumerals(step).empty()) {
        setVisible("name_mc_1", true);
        return setText("show_name_txt_1", row.show_name.text);
    }
    setVisible("name_mc_2", true);
    setText("show_name_txt_2", row.show_name.text);
    util::Tools::showStepNumerals(node("steps_num"), step, util::Tools::StepGlyphRule::SPOKEN,
                                  util::Tools::StepColumnAlign::FOOT);
}

void FirstChargeView::showFigure(const config::FirstChargeRow& row) {
    engine::Node& container = node("model_container");
    const engine::Vec2 offset{static_cast<float>(row.pos_x), static_cast<float>(row.pos_y)};
    // The row gives the scale in percent: 85 becomes 0.85.
    const float scale = static_cast<float>(row.scale) / kPercent;
    if (row.model_id >= 1 && row.model_id <= kLastSkeleton) {
        // A companion gets the offset and scale itself and the container stays at home, unlike the
        // figures below. An id without a row shows no companion.
        if (const config::BeautyRow* beauty = findBeautyRow(row.model_id))
            _beauty.show(container, *beauty, {.at = offset, .scale = scale});
    } else if (row.model_id != 0) {
        // Daily rows hand their model id straight to the figure. Opening rows name an outlook
        // instead, whose skin depends on the sex of the player's own role.
        if (_kind == Kind::Daily) {
            _figure = engine::make<ShowTemplate>(container, kShowcaseZ);
            _figure->setData({row.model_id});
        } else if (const config::OutlookRow* outlook = config::OutlookData.DATA1.find(row.model_id)) {
            const int sex = MainRoleVo::instance->role_sex;
            _figure = engine::make<ShowTemplate>(container, kShowcaseZ);
            _figure->setData(Look{.role_sex = sex, .skin_fashion = sex == MAN ? outlook->res_xy : outlook->res_xx});
        } else {
            engine::logWarning("!!!!!!!!!!!!!!错误，outlooldata不存在该外观 {}", row.model_id);
        }
        container.setScale(scale);
        // Counted from the home position, not from the present one, so that offsets do not add up:
        // a home of (200, 100) with an offset of (10, -20) gives (210, 80).
        container.setPosition(_containerHome + offset);
    }
    // Independent of the model: a row with model_id 0 can still have its effect.
    if (row.effect_id != 0) {
        _tierEffect = EffectCtl::playNormalEff(
            row.effect_id, {.position = offset, .parent = &container, .z = kShowcaseZ, .isUI = true});
    }
}

void FirstChargeView::clearFigure() {
    // The figure, companion and effect are let go through their owners first; removeAllChildren
    // then takes whatever else hangs in the container.
    _figure.reset();
    _beauty.clear();
    _tierEffect.reset();
    engine::Node& container = node("model_container");
    container.removeAllChildren();
    // A skeleton after a figure stands where the window put it, at its own scale.
    container.setPosition(_containerHome);
    container.setScale(_containerScale);
}

void FirstChargeView::updateTimeTxt() {
    const OpenActivityModel& model = OpenActivityCtrl::instance->getModel();
    std::optional<EventTerm> term = model.getOpenAcTimeData(ACT_EVERY_FIRSTCHARGE);
    if (!term) term = model.getOpenAcTimeData(ACT_EVERY_FIRSTCHARGE_TWO);
    // Without either event listed there is no end to count to.
    setVisible("t_2", term.has_value());
    if (!term) return _countdown.stop();
    engine::Text& line = text("t_2");
    // The handler keeps a reference to the text widget, so the countdown depends on
    // closeViewCallBack to stop it.
    _countdown.toServerTime(
        term->end_time,
        [&line](int64_t left) {
            line.setString(config::lang.format(OpeningChargeTexts::kDailyTimeLeft,
                                               util::Tools::formatTime2(left, {.padded = true, .wrap = true})));
        },
        {}, {.keepsLastDrawn = true});
}

void FirstChargeView::onBtnClick(engine::Widget& sender) {
    selecteTab(sender.getTag());
}

void FirstChargeView::rewardClickHandler() {
    // _curTab is empty without tiers, and the index below needs a value from 1 to the list's size.
    if (!_curTab || *_curTab > static_cast<int>(_tiers.size())) return;
    const FirstChargeTier& tier = _tiers[*_curTab - 1];
    OpenActivityCtrl::sendReceive(tier.realid, tier.row.base);
}

void FirstChargeView::rechargeClickHandler() {
    ChargeCtrl::instance->openView();
}

void FirstChargeView::closeButtonOnClick() {
    close();
}

}  // namespace game
