// The icons of events: the opening events in the second row, and the timed row.
#include <algorithm>

#include "data/cfg/ActiveHallData.h"
#include "game/activity/ActivityCtrl.h"
#include "game/flowerRank/FlowerRankCtrl.h"
#include "game/main/ActivityPanel.h"
#include "game/main/MainEvent.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Time.h"

namespace game {
namespace {

using Type = ActivityIcon::Type;

constexpr int kLastFunctionPos = 25;  ///< In the second row; the opening events follow.
constexpr float kEventDrop = 12;      ///< Lines the picture up with the others, above its countdown.
constexpr float kTimedGap = 20;
constexpr int kScheduleLevel = 101;

/// An icon closes itself when its time is up.
bool isAlive(const engine::Handle<ActivityItem>& item) {
    return item && item->isOpen();
}

bool isRunning(const EventTerm& event) {
    return event.end_time > sys::Time::instance->getServerTime();
}

}  // namespace

void ActivityPanel::followEvents() {
    listen(ActivityEvent::UPDATE_INFO, &ActivityPanel::setActiveState);
    listen(OpenActivityEvent::OPEN_CLOSE_EVENT, &ActivityPanel::creatActItem);
    listen(MainEvent::REMOVE_ITEM_IN_SECOND, [this](ActivityItem* item) { removeItemInSecond(item->getParam().id); });
    listen(OperateActivityEvent::SYNC_MAP_COUNT_TIME, &ActivityPanel::syncOperateActMapTime);
    listen(OperateActivityEvent::FLOWERRANK, &ActivityPanel::syncOperateActFlowerRank);
    listen(OperateActivityEvent::CROSS_XIAOFEI, &ActivityPanel::syncOperateCrossXiaoFei);

    setActiveState({});
    // By then the function icons are there, some of which the list takes away.
    addFrame(1, [] { OpenActivityCtrl::instance->fireOpenActivityListEvent(); });
    syncOperateActMapTime();
    syncOperateActFlowerRank({});
    syncOperateCrossXiaoFei();
}

void ActivityPanel::creatActItem(const std::vector<EventTerm>& events, bool isAdded) {
    for (const EventTerm& event : events) {
        if (event.end_time == 0) {
            removeItemInSecond(event.id);
            continue;
        }
        const ActivityIcon icon{Type::OpenAct, event.id, event.end_time};
        if (!_rows.find(icon.key())) addItemToSecond(icon);
        if (isAdded) sys::fire(OpenActivityEvent::NEW_ADD_ACTIVITY, event.id);
    }
}

void ActivityPanel::addItemToSecond(const ActivityIcon& icon) {
    // Beyond the fifth, an event's icon is past the end of the row, and is left out.
    const int pos = kLastFunctionPos + ++_curIndex2;
    const auto addTo = [&](IconRows& rows, std::string_view parent) {
        engine::Node& item = addTemplate<ActivityItem>(node(parent), icon).root();
        item.setAnchorPoint(engine::kAnchorCenter);
        rows.add(item, pos, kEventDrop);
    };
    addTo(_rows, "normalNode");
    if (OPENACTIVITY::isDailyFirstCharge(icon.id)) addTo(_foldedRows, "smallPanel");
}

void ActivityPanel::removeItemInSecond(int id) {
    const std::string key = std::to_string(id);
    if (!_rows.find(key)) return;
    --_curIndex2;
    removeButton(key);
}

ActivityItem* ActivityPanel::findTimed(std::string_view key) const {
    const auto found = std::ranges::find_if(
        _actItemList, [&](const auto& item) { return isAlive(item) && item->getParam().key() == key; });
    return found == _actItemList.end() ? nullptr : found->get();
}

void ActivityPanel::createThirdOperateBtn(const ActivityIcon& icon) {
    if (findTimed(icon.key())) return;
    _actItemList.emplace_back(addTemplate<ActivityItem>(node("activityNode"), icon));
    sortActItemPosition();
}

void ActivityPanel::removeThirdOperateBtn(std::string_view key) {
    if (ActivityItem* item = findTimed(key)) item->close();
    sortActItemPosition();
}

void ActivityPanel::syncTimed(const ActivityIcon& icon, bool isRunning) {
    isRunning ? createThirdOperateBtn(icon) : removeThirdOperateBtn(icon.key());
}

void ActivityPanel::sortActItemPosition() {
    std::erase_if(_actItemList, [](const auto& item) { return !isAlive(item); });
    engine::Vec2 place = node("line_3").getPosition();
    for (const auto& item : _actItemList) {
        item->root().setPosition(place);
        place.x -= item->root().getContentSize().width + kTimedGap;
    }
}

void ActivityPanel::setActiveState(const std::optional<proto::ActivityStatus>& changed) {
    if (MainRoleVo::instance->role_lev < kScheduleLevel) return;
    checkPreActive();
    if (!changed) {
        for (const proto::ActivityStatus& status : ActivityCtrl::instance->getModel().getOpenAct()) {
            createThirdOperateBtn({Type::Schedule, status.act_id, status.end_ts});
        }
        return;
    }
    const bool isActive = changed->act_status == ACTIVITY::ACT_STATUS_ACTIVE;
    // An event that is stopped goes back to idle without a settlement; its icon goes then too, but not the
    // announcement of its next start.
    const bool isStopped = changed->act_status == ACTIVITY::ACT_STATUS_IDEL &&
                           std::ranges::find(_preArr, changed->act_id) == _preArr.end();
    if (isActive || isStopped || changed->act_status == ACTIVITY::ACT_STATUS_SETTLEMENT)
        removeThirdOperateBtn(std::to_string(changed->act_id));
    if (isActive) createThirdOperateBtn({Type::Schedule, changed->act_id, changed->end_ts});
}

void ActivityPanel::checkPreActive() {
    for (const int id : std::exchange(_preArr, {})) removeThirdOperateBtn(std::to_string(id));
    if (!ActivityCtrl::instance->getModel().getOpenAct().empty()) return;
    for (const config::ActivityRow* row : ActivityCtrl::getNextAct()) {
        createThirdOperateBtn({Type::Schedule, row->id, {}});
        _preArr.push_back(row->id);
    }
}

void ActivityPanel::syncOperateActMapTime() {
    for (const EventTerm& map : OperateActivityCtrl::instance->getMapCountTimeData()) {
        const ActivityIcon icon{Type::ShenShou, map.id, map.end_time};
        // Each report of the map's time starts a count of its own: the icon that counted to an earlier one stopped
        // there.
        if (const ActivityItem* shown = findTimed(icon.key()); shown && shown->getParam().end_time != icon.end_time)
            removeThirdOperateBtn(icon.key());
        syncTimed(icon, map.end_time != 0);
    }
}

void ActivityPanel::syncOperateActFlowerRank(const std::optional<EventTerm>& ranking) {
    for (const EventTerm& each : ranking ? std::vector{*ranking} : FlowerRankCtrl::instance->getActData()) {
        syncTimed({Type::FlowerRank, each.id, {}}, isRunning(each));
    }
}

void ActivityPanel::syncOperateCrossXiaoFei() {
    if (const auto ranking = OperateActivityCtrl::instance->getCrossCostData()) {
        syncTimed({Type::CrossXiaofei, ranking->id, {}}, isRunning(*ranking));
    }
}

}  // namespace game
