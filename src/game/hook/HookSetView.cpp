/*
 * Runs the window that lists the hang families and shows the time left. insertData redraws the
 * rows, the step picture, the time and the add button's dot together, at opening and after each
 * hook or shop update. addButtonTouch uses a card from the bag if there is one and otherwise
 * offers to buy one.
 */
#include "game/hook/HookSetView.h"

#include "data/cfg/MiscData.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "game/bag/BagCtrl.h"
#include "game/common/BatchPanel.h"
#include "game/common/CommonCtrl.h"
#include "game/hook/HookCtrl.h"
#include "game/hook/HookEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/shop/ShopCtrl.h"
#include "game/shop/ShopEvent.h"
#include "util/tools/Levels.h"
#include "util/tools/RedPoint.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

constexpr std::string_view kStepSheet = "res/newui/equip.csprite";
constexpr int64_t kSecondsPerMinute = 60;
const util::RedPointPlace kAddDot{.anchor = {0.7F, 0.7F}};

}  // namespace

void HookSetView::init() {
    _uiPath = "src/data/ui/onHook/OnHookUI";
    // The rows load their totem pictures from this sheet.
    addResource("res/newui/huanxing.csprite");
    on("btnCloseOnClick", &HookSetView::close);
    on("addButtonTouch", &HookSetView::addButtonTouch);
    // The chooser of a hang place is never shown; the server picks the place.
    ignore("pullDownClick");
    ignore("blockTouch");
}

void HookSetView::openViewCallBack() {
    _rows.createView(get<engine::ScrollView>("ScrollView"),
                     {.maxNum = kRowViews, .margin = kRowMargin, .size = kRowSize});
    insertData();
    listen(Hook::HOOK_INFO_UPDATE, &HookSetView::insertData);
    listen(ShopEvent::UPDATE_DATA, &HookSetView::insertData);
}

void HookSetView::closeViewCallBack() {
    _rows.clean();
}

void HookSetView::insertData() {
    const HookCtrl& hook = *HookCtrl::instance;
    std::vector<config::HookRewardRow> rows;
    // The model hands out pointers to rows, while the list keeps rows of its own, so each one is
    // copied.
    for (const config::HookRewardRow* row : hook.getModel().getHookTempInfo(HookCtrl::role())) rows.push_back(*row);
    _rows.setDataList(std::move(rows), true);

    const int step = util::Tools::convertStep(MainRoleVo::instance->role_lev);
    image("i_1").loadCSprite(kStepSheet, fmt::format("num_{}.png", step));
    // The controller counts minutes and the formatter is given seconds: 90 minutes go in as 5400.
    setText("t_2", util::Tools::formatTime2(hook.getTime() * kSecondsPerMinute));
    const auto& misc = config::MiscData.DATA1;
    // The same test as the low-time part of hookRedPoint, so the dot here and the one on the task
    // list agree.
    const bool wantsCard =
        hook.getTime() < misc.hook_low_time.value && BagCtrl::instance->getItemNum(misc.hook_base_id.value) > 0;
    util::Tools::addRedPoint(node("addButton"), wantsCard, kAddDot);
}

void HookSetView::addButtonTouch() {
    const int card = config::MiscData.DATA1.hook_base_id.value;
    const BagCtrl& bag = *BagCtrl::instance;
    const int64_t count = bag.getItemNum(card);
    const std::optional<uint32_t> id = bag.getItemId(card);
    if (count > 0 && id) {
        // The batch panel gets a record built from the card's base id, its count and the id of the
        // held item.
        ItemInfo held(card, count);
        held.id = *id;
        if (const auto record = BagCtrl::initItem(held)) {
            CommonCtrl::instance->addView<BatchPanel>().open(BatchParam{.item = *record});
        }
        // Holding a card ends the call even when no record could be built, so the purchase is
        // offered only without one.
        return;
    }
    ShopCtrl::instance->quickPurchase({.itemId = card, .num = 1, .hasNum = 0});
}

}  // namespace game
