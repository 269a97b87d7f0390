#include "game/operateActivity/taskGift/TaskGiftItem.h"

#include <fmt/format.h>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "game/charge/ChargeCtrl.h"
#include "game/common/ClaimRow.h"
#include "game/common/CommonCtrl.h"
#include "game/common/RewardCells.h"
#include "game/convoy/ConvoyCtrl.h"
#include "game/friend/FriendCtrl.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/jump/JumpManager.h"
#include "game/marry/MarryCtrl.h"
#include "game/notice/Notices.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperatePage.h"
#include "game/task/TaskCtrl.h"
#include "game/xunBao/XunBaoCtrl.h"
#include "util/ColorTools.h"
#include "util/layout/Placement.h"

namespace game {
namespace {

constexpr float kTextGap = 8;
constexpr uint32_t kLibsPerEvent = 10000;

/// Whether the go-to may go on: a target without an unlock row goes; one with a row goes when its condition holds,
/// else the check has told the player why not.
bool unlocked(std::optional<int> cfgId) {
    if (!cfgId) return true;
    const config::Unlock* row = config::FunOpenData.DATA6.find(*cfgId);
    if (!row) row = config::FunOpenData.DATA3.find(*cfgId);
    if (!row) return true;
    return sys::JumpManager::checkCondition(row, *cfgId);
}

}  // namespace

void TaskGiftItem::init() {
    _uiPath = "src/data/ui/operateActivity/OperateTaskGiftItem";
    on("onBtnClick", &TaskGiftItem::onBtnClick);
    on("onBtnGotoClick", &TaskGiftItem::onBtnGotoClick);
}

void TaskGiftItem::openViewCallBack() {
    draw();
}

void TaskGiftItem::reset(TaskGiftRow row) {
    _param = std::move(row);
    draw();
}

void TaskGiftItem::draw() {
    const OperateRow& row = _param.row;
    const uint32_t actId = row.lib_id / kLibsPerEvent;
    showClaimState(*this, claimStateOf(row.his, row.canGet),
                   {.button = "getChargeBtn", .stamp = "gotImg", .gotoButton = "gotoBtn"});
    const OperateActivityModel& events = OperateActivityCtrl::instance->model();
    const proto::U30804* data = events.getTaskGiftData(actId);
    const int64_t progress = TaskGiftRules::shownProgress(row, events.getCfgTypeByValue(actId, row.type),
                                                          data ? data->list : std::vector<proto::ActProgress>{});
    const int64_t target = row.valueNumber().value_or(0);
    engine::Text& count = text("Text_10");
    count.setString(fmt::format("({}/{})", progress, target));
    count.setTextColor(util::ColorTools::coveredColor(target <= progress));
    setText("Text_18", row.desc);
    util::placeAfter(count, node("Text_18"), kTextGap);
    showItemCells(*this, itemsOf(row.gain), {.keepPlaces = true});
}

void TaskGiftItem::onBtnClick() {
    OperateActivityCtrl::instance->getCollectAward(_param.row.lib_id);
}

void TaskGiftItem::onBtnGotoClick() {
    if (!unlocked(_param.cfgId)) return;
    const TaskGiftRules::Goto target = TaskGiftRules::gotoOf(_param.row.type);
    using enum TaskGiftRules::GotoAction;
    switch (target.action) {
        case Container: CommonCtrl::instance->openContainer(target.tab); break;
        case Recharge: ChargeCtrl::instance->openView(); break;
        case Friends: FriendCtrl::instance->openView(); break;
        case Escort: ConvoyCtrl::instance->finConvoyStartWay(); break;
        case DungeonLobby: FuBenMainCtrl::instance->openView(target.tab); break;
        case AutoTask: TaskCtrl::instance->autoStartByType(static_cast<int>(target.number)); break;
        case Notice:
            util::Tools::sendNoticeByChannel(NoticeChannel::SPECIAL_NOTICE,
                                             config::lang[static_cast<int>(target.number)]);
            break;
        case MarryHall: MarryCtrl::instance->openView(static_cast<int>(target.number), target.tab); break;
        case TreasureHunt: XunBaoCtrl::instance->openView(static_cast<int>(target.number)); break;
        case Nothing: break;
    }
    if (target.closesHall) OperateActivityCtrl::instance->closeView();
}

}  // namespace game
