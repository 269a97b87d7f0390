/*
 * Shows the own VIP progress, a list of level buttons and the content of the level chosen. A
 * choice takes one path: chooseLevel selects in the list, the list's listener calls onLevelChosen,
 * and that stores _shown and draws the row. The claim controls and the claim request then work
 * from _shown. Changes of the role and VIP_UPDATE redraw just the progress line, while
 * GIFT_CLAIMED also refills the list and may move to another level. Closing drops the effects and
 * the showcase and sets _shown back to 0.
 */
#include "game/vip/VipView.h"

#include <algorithm>

#include "data/cfg/VipData.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "game/common/ClaimRow.h"
#include "game/common/CommonPower.h"
#include "game/common/RewardCells.h"
#include "game/common/TitleFrame.h"
#include "game/effect/EffectCtl.h"
#include "game/examine/ExamineCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/vip/VIPEvent.h"
#include "game/vip/VipCtrl.h"
#include "game/vip/VipProgress.h"
#include "util/layout/Placement.h"

namespace game {
namespace {

constexpr std::string_view kSheet = "res/newui/vip.csprite";
constexpr int kLeftGlow = 30042;
constexpr int kRightGlow = 30043;
constexpr engine::Vec2 kLeftGlowAt{-55, 93};
constexpr engine::Vec2 kRightGlowAt{56, 93};
constexpr float kFloatHeight = 15;
constexpr float kFloatSeconds = 0.8f;
/// The list shows nine buttons; a level beyond the first page stands ninth.
constexpr int kLevelsAPage = 9;
constexpr float kPercent = 100;

int ownVipLevel() {
    return MainRoleVo::instance ? MainRoleVo::instance->vip_lev : 0;
}

}  // namespace

void VipView::init() {
    _uiPath = "src/data/ui/vip/VipUI";
    ignore("blockTouch");
    on("onClickReceive", &VipView::onClickReceive);
    on("onClickRecharge", [] { FuncOpenConfig::open("fun_open_charge"); });
}

void VipView::openViewCallBack() {
    // Read before the floating starts, so that it is the resting place; drawContent adds each
    // row's offset to it.
    _imgHome = node("vip_img").getPosition();
    {
        using namespace engine::action;
        // Up 15 and down 15, 0.8 seconds each: a round takes 1.6 seconds and ends where it began,
        // so the picture does not drift.
        node("vip_img").runAction(
            forever(sequence(moveBy(kFloatSeconds, {0, kFloatHeight}), moveBy(kFloatSeconds, {0, -kFloatHeight}))));
    }
    playPedestal();

    TitleFrame& title = nested<TitleFrame>("titleFrameNode");
    title.setTitle(kSheet, "tequan.png");
    title.setReturnHandler([this] { returnButtonOnClick(); });

    _levels.createView(get<engine::ListView>("listVip"), {.interval = 0});
    // Set before chooseLevel runs below, because the selection is what draws the content. A button
    // without data passes 0, and onLevelChosen ignores a level that has no row.
    _levels.setSelectEventListener([this](VipBtnItem& item) { onLevelChosen(item.getData().value_or(0)); });
    fillLevels();
    chooseLevel(VipCtrl::instance->getModel().openingLevel(ownVipLevel()));

    // The line reads the level and both parts of the total: the recharge and the VIP experience.
    for (const auto change :
         {RoleInfoEvent::changeOf(&Attributes::vip_lev), RoleInfoEvent::changeOf(&Attributes::vip_exp),
          RoleInfoEvent::changeOf(&Attributes::charge)}) {
        listen(change, [this] { flush(VipFlush::Progress); });
    }
    listen(VIPEvent::VIP_UPDATE, [this] { flush(VipFlush::Progress); });
    listen(VIPEvent::GIFT_CLAIMED, [this] { flush(VipFlush::Claim); });
    flush(VipFlush::Progress);
    showReviewBackground("Image_1");
}

void VipView::closeViewCallBack() {
    clearShowcase();
    _leftGlow.reset();
    _rightGlow.reset();
    _levels.clean();
    _shown = 0;
}

void VipView::flush(VipFlush kind) {
    // A closed window has nothing to redraw; the next opening draws everything from the current
    // data.
    if (!isOpen()) return;
    if (kind == VipFlush::Progress) return drawVipProgress(*this);
    drawClaim();
    // The refill gives the buttons their data again for new dots, and comes before the selection,
    // which needs the list filled. With own level 5 and all five gifts claimed, the selection then
    // moves on to level 6 if the table has it.
    fillLevels();
    chooseLevel(VipCtrl::instance->getModel().levelAfterClaim(ownVipLevel()));
}

void VipView::playPedestal() {
    engine::Node& pedestal = node("dizuo_container");
    _leftGlow = EffectCtl::playNormalEff(kLeftGlow, {.position = kLeftGlowAt, .parent = &pedestal, .isUI = true});
    _rightGlow = EffectCtl::playNormalEff(kRightGlow, {.position = kRightGlowAt, .parent = &pedestal, .isUI = true});
}

void VipView::fillLevels() {
    std::vector<int> levels(static_cast<size_t>(VipCtrl::instance->getModel().getMaxVipLevel()));
    // The counter is raised before it is returned, so three rows give 1, 2, 3.
    std::ranges::generate(levels, [level = 0]() mutable { return ++level; });
    _levels.setDataList(std::move(levels));
}

void VipView::chooseLevel(int level) {
    _levels.selectToIndex(level);
    // Level 12 gives 3: counted from 0, the first button in view is then level 4 and level 12
    // stands ninth. Levels 1 to 9 give 0, the start of the list.
    const int first = std::max(level - kLevelsAPage, 0);
    _levels.jumpToItem(first, {0, 0}, {0, 0});
}

void VipView::onLevelChosen(int level) {
    const config::VipRow* row = VipCtrl::instance->getModel().getVipLevelCfg(level);
    // A level without a row leaves the shown level and its content as they were.
    if (!row) return;
    // Stored before the drawing, since drawClaim at its end reads _shown.
    _shown = level;
    drawContent(*row);
}

void VipView::drawContent(const config::VipRow& row) {
    setText("name_txt", row.desc);
    setText("change_vip_txt", std::to_string(row.lev));
    util::reflow(node("levelTag"));
    showRewardCells(*this, row.gain, {.prefix = "itemReward", .keepPlaces = true});

    CommonPower& power = nested<CommonPower>("power");
    power.setVisible(row.power != 0);
    if (row.power != 0) power.setNum(row.power);

    engine::ImageView& picture = image("vip_img");
    // Hidden first, so that a row without a picture does not keep the one of the level before.
    picture.setVisible(false);
    if (!row.img_id.empty()) {
        picture.loadCSprite(kSheet, row.img_id + ".png");
        picture.setPosition(_imgHome + engine::Vec2{static_cast<float>(row.img_x), static_cast<float>(row.img_y)});
        // The table's scale is in percent: 80 draws the picture at 0.8.
        picture.setScale(static_cast<float>(row.img_scale) / kPercent);
        picture.setVisible(true);
    }
    drawShowcase(row);
    drawClaim();
}

void VipView::clearShowcase() {
    _showEffect.reset();
    _showcase.clear();
}

// The numbers begin with the kind and end with x, y and scale. Between them stands one id, or two
// for the appearance by sex, so that list has six numbers and the others five. An id above
// kLastCompanion is looked up as an outlook first and taken as a plain figure if none is found. An
// id of 0 or less gives an empty list.
std::vector<int> VipView::showcaseOf(const config::VipRow& row) {
    if (row.res_id <= 0) return {};
    if (row.res_id <= config::VipRow::kLastCompanion) return {Showcase::kBeauty, row.res_id, row.x, row.y, row.scale};
    if (const config::OutlookRow* look = HuanXingCtrl::findOutlookData(row.res_id)) {
        return {Showcase::kFigureBySex, look->res_xy, look->res_xx, row.x, row.y, row.scale};
    }
    return {Showcase::kFigure, row.res_id, row.x, row.y, row.scale};
}

void VipView::drawShowcase(const config::VipRow& row) {
    engine::Node& holder = node("model_container");
    // Dropped before anything else, so a row without an effect does not keep the last one.
    _showEffect.reset();
    const std::vector<int> shown = showcaseOf(row);
    if (shown.empty()) {
        _showcase.clear();
    } else {
        _showcase.show(holder, shown);
    }
    // The effect does not depend on the model: a row with no res_id can still have one, placed by
    // the same x and y.
    if (row.effect_id != 0) {
        _showEffect = EffectCtl::playNormalEff(
            row.effect_id,
            {.position = {static_cast<float>(row.x), static_cast<float>(row.y)}, .parent = &holder, .isUI = true});
    }
}

void VipView::drawClaim() {
    const VipModel& model = VipCtrl::instance->getModel();
    // The claim is tested first, so a claimed level shows as claimed whatever the own level is.
    // With own level 5 and neither claimed, 5 is claimable and 6 is locked.
    const ClaimState state = model.isGiftHaveReceive(_shown) ? ClaimState::Claimed
                             : _shown <= ownVipLevel()       ? ClaimState::Claimable
                                                             : ClaimState::Locked;
    showClaimState(
        *this, state,
        {.button = "btnReceive", .stamp = "reward_img", .locked = ClaimRowParts::Locked::Dimmed, .dot = false});
}

void VipView::onClickReceive() {
    VipCtrl::instance->sendReceiveGiftReq(_shown);
}

void VipView::returnButtonOnClick() {
    // Fired before the closing, so listeners hear it while the window is still open.
    sys::fire(VIPEvent::LEFT_BY_RETURN);
    close();
}

}  // namespace game
