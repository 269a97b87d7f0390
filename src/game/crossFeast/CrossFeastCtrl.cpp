/*
 * Keeps what the server tells about the feast and hands it on. The experience and the counts go
 * into `_feastData`, each followed by its own event, while the tables are stored by id in
 * `_feastlist` without one. The titles over the tables are worked out from that store when asked
 * for. A table of the player's own that it has not eaten at also opens the prompt.
 */
#include "game/crossFeast/CrossFeastCtrl.h"

#include "game/common/CommonCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/crossFeast/CrossFeastEvent.h"
#include "game/crossFeast/CrossFeastInfoView.h"
#include "game/crossFeast/CrossFeastSceneView.h"
#include "game/crossFeast/CrossFeastSelectView.h"
#include "game/crossFeast/CrossFeastSuccessView.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/scene/SceneConst.h"
#include "game/scene/livething/Gather.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

const sys::ModuleRegistration<CrossFeastCtrl> kModule("crossFeast");
// The entry opens no window of its own: it asks the server to let the player in, and the panel
// comes with `enterScene`.
const FuncOpenRegistration kEntry("fun_open_cross_feast",
                                  {.openView = [](const Value&) { CrossFeastCtrl::instance->enterMap(); }});

constexpr int kTableEatenTitle = 12005;
constexpr int kTableLaidTitle = 12006;

/// A table shows whether the player has eaten there, while there are feasts today.
int feastTableTitle(Int64 tableId) {
    const CrossFeastCtrl& feast = *CrossFeastCtrl::instance;
    // Without a feast today the answer is 0 instead of one of the two title ids, whatever the
    // store says about the table.
    if (feast.getTodayFeastNum() == 0) return 0;
    return feast.checkTableStatus(tableId) ? kTableEatenTitle : kTableLaidTitle;
}

const GatherRegistration kFeastTableGather(ObjeSmallType::FEAST_TABLE, {.title = &feastTableTitle});

}  // namespace

// A handler's parameter type tells which message it receives, so a further message needs both a
// handler with its own type and a line here.
void CrossFeastCtrl::init() {
    registerGameNetCallback(&CrossFeastCtrl::syncExp);
    registerGameNetCallback(&CrossFeastCtrl::syncTotalItemNum);
    registerGameNetCallback(&CrossFeastCtrl::syncTodayItemNum);
    registerGameNetCallback(&CrossFeastCtrl::syncTotalFeastNum);
    registerGameNetCallback(&CrossFeastCtrl::syncTodayFeastNum);
    registerGameNetCallback(&CrossFeastCtrl::syncRemainingNum);
    registerGameNetCallback(&CrossFeastCtrl::syncFeastList);
    registerGameNetCallback(&CrossFeastCtrl::syncFeastById);
}

// Requests -----------------------------------------------------------------------------------------------------------

void CrossFeastCtrl::enterMap() {
    sendGameNetProto(proto::P31700{});
}

// The type is kept in `_type` when the request goes out, before the server has agreed to anything.
void CrossFeastCtrl::openFeast(int type) {
    _type = type;
    sendGameNetProto(proto::P31707{.type = proto::fit(type)});
}

// A table the server has not told of counts as eaten at, so it gets the eaten title. Only a stored
// table whose `is_eat` is not 1 answers false.
bool CrossFeastCtrl::checkTableStatus(Int64 tableId) const {
    const auto table = _feastlist.find(tableId);
    return table == _feastlist.end() || table->second.is_eat == 1;
}

// The views ----------------------------------------------------------------------------------------------------------

void CrossFeastCtrl::openSuccessView(bool show, const proto::FeastTable& table) {
    // With `show` false the table is not looked at. With `show` true a prompt that is open or
    // still loading keeps its first table, and the new one is not offered.
    CrossFeastSuccessView& prompt = view<CrossFeastSuccessView>();
    if (!show) return prompt.close();
    if (!prompt.isOpen() && !prompt.isLoading()) prompt.open(table);
}

void CrossFeastCtrl::closeSceneView() {
    view<CrossFeastSceneView>().close();
}

// Arriving -----------------------------------------------------------------------------------------------------------

// A second arrival while the panel stands leaves it as it is: an open view only takes a new parameter.
void CrossFeastCtrl::enterScene() {
    // Comes before the opening, so that the clean-up does not meet the new panel.
    CommonCtrl::instance->cleanView();
    view<CrossFeastSceneView>().open();
}

void CrossFeastCtrl::leaveScene() {
    closeSceneView();
    sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
}

// What the server tells ----------------------------------------------------------------------------------------------

void CrossFeastCtrl::syncExp(const proto::U31701& message) {
    // Stored before the event is fired, because the event carries no value and a listener has to
    // read it from here. The handlers of the counts below keep the same order.
    _feastData.exp = message.exp;
    sys::fire(CrossFeastEvent::SYNC_EXP);
}

void CrossFeastCtrl::syncTotalItemNum(const proto::U31702& message) {
    _feastData.totalItemNum = message.count;
    sys::fire(CrossFeastEvent::SYNC_TOTAL_ITEM_NUM);
}

void CrossFeastCtrl::syncTodayItemNum(const proto::U31703& message) {
    _feastData.todayItemNum = message.count;
    sys::fire(CrossFeastEvent::SYNC_TODAY_ITEM_NUM);
}

void CrossFeastCtrl::syncTotalFeastNum(const proto::U31704& message) {
    _feastData.totalFeastNum = message.count;
    sys::fire(CrossFeastEvent::SYNC_TOTAL_FEAST_NUM);
}

void CrossFeastCtrl::syncTodayFeastNum(const proto::U31705& message) {
    _feastData.todayFeastNum = message.count;
    sys::fire(CrossFeastEvent::SYNC_TODAY_FEAST_NUM);
}

void CrossFeastCtrl::syncRemainingNum(const proto::U31706& message) {
    _feastData.remainingNum = message.count;
    sys::fire(CrossFeastEvent::SYNC_REMAINING_NUM);
}

// Tables left out of a list stay as they were.
void CrossFeastCtrl::syncFeastList(const proto::U31708& message) {
    // A table already known is overwritten whole; if an id comes twice in one message, the later
    // entry stays.
    for (const proto::FeastTable& table : message.list) _feastlist[table.mon_id] = table;
}

// The player learns that its own new table stands from this: it offers to go and eat there.
void CrossFeastCtrl::syncFeastById(const proto::U31709& message) {
    // The single message is put into the same shape as a list entry, so that both ways fill one
    // store.
    const proto::FeastTable table{
        .mon_id = message.mon_id, .is_eat = message.is_eat, .rid = message.rid, .x = message.x, .y = message.y};
    _feastlist[table.mon_id] = table;
    // Before the main role exists no table counts as its own; the test for null must stay in front
    // of the read of its id.
    const bool isOwn = MainRoleVo::instance && util::Tools::compareId(table.rid, MainRoleVo::instance->id);
    // An own table that was already eaten at is stored like the others but brings no prompt.
    if (isOwn && table.is_eat == 0) openSuccessView(true, table);
}

}  // namespace game
