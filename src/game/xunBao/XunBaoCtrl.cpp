/*
 * Carries the hunt's messages both ways: the send methods put requests on the wire, and the reply
 * handlers store what came in the model before they fire an event, so that listeners read fresh
 * data. Entering a scene asks for the group list. Its reply fires SEND_AWARD_SHOW, which this
 * controller also listens to, and that leads to a pool request for each open group flagged for
 * one. A pool's own reply is stored without an event.
 */
#include "game/xunBao/XunBaoCtrl.h"

#include "data/cfg/Lang.h"
#include "data/cfg/TreasureData.h"
#include "engine/base/Log.h"
#include "game/bag/BagCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/scene/SceneEvent.h"
#include "game/tips/TipCtrl.h"
#include "game/tips/TipsLogsView.h"
#include "game/tools/Costs.h"
#include "game/xunBao/XunBaoEvent.h"
#include "game/xunBao/XunBaoRows.h"
#include "game/xunBao/XunBaoTexts.h"
#include "game/xunBao/XunBaoView.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

const sys::ModuleRegistration<XunBaoCtrl> kModule("xunBao");

constexpr std::string_view kAtom = "fun_open_treasure";
constexpr int kTenDraws = 10;

}  // namespace

void XunBaoCtrl::init() {
    registerGameNetCallback(&XunBaoCtrl::onActivityState);
    registerGameNetCallback(&XunBaoCtrl::onExtractResult, MessageReach::Result);
    registerGameNetCallback(&XunBaoCtrl::onAllRecordList);
    registerGameNetCallback(&XunBaoCtrl::onMyRecordList);
    registerGameNetCallback(&XunBaoCtrl::onShowAward);
    listen(SceneEvent::ENTER_SCENE, [this](bool) { onEnterScene(); });
    listen(XunBaoEvent::SEND_AWARD_SHOW, &XunBaoCtrl::setStateOver);
}

void XunBaoCtrl::openView(int) {
    view<XunBaoView>().open();
}

void XunBaoCtrl::checkRedPoint() {
    engine::Node* button = FuncOpenConfig::findButton(kAtom);
    // Without the button no event is fired either, so an open window keeps the dots it has.
    if (!button) return;
    std::vector<bool> flags;
    bool any = false;
    // The flags keep the order of the open groups, because the window matches them to its tabs by
    // position: {false, true} dots the second tab and, through `any`, the HUD button.
    for (const XunBaoModel::Group& entry : _model.getOpenActivity()) {
        flags.push_back(XunBaoModel::holdsKey(entry.grp));
        any = any || flags.back();
    }
    sys::fire(XunBaoEvent::SHOW_RED_POINT, flags);
    util::Tools::addRedPoint(button, any);
}

void XunBaoCtrl::send31100() {
    sendGameNetProto(proto::P31100{});
}

void XunBaoCtrl::send31102(const DrawRequest& request) {
    const bool once = request.type == proto::P31102::kOnce;
    // Tested before the type is narrowed to `uint8_t` below, so that an out-of-range number cannot
    // wrap into a valid one.
    if (!once && request.type != proto::P31102::kTen) return;
    const config::TreasureTables::Group* row = config::TreasureData.findGroup(request.group);
    if (!row) return engine::logWarning("No treasure group {}", request.group);
    const proto::P31102 draw{.group = proto::fit(request.group), .type = static_cast<uint8_t>(request.type)};
    // Ten draws never leave here, whatever keys the bag holds; they go on to the gold question.
    if (once && XunBaoModel::holdsKey(request.group)) return sendGameNetProto(draw);
    const config::Losses& gold = once ? row->one_gold : row->ten_gold;
    // `front()` below needs an entry, so a group without a gold price draws nothing.
    if (gold.empty()) return;
    // The lambda holds its own copy of the request, so choosing another tab before the answer does
    // not change the group drawn.
    util::Tools::spendUnboundGold(
        gold.front().num, config::lang.format(XunBaoTexts::kConfirmGoldDraw, gold.front().num, once ? 1 : kTenDraws),
        [draw] { sendGameNetProto(draw); }, std::string(kGoldQuestionKey));
}

void XunBaoCtrl::send31104(int group) {
    sendGameNetProto(proto::P31104{.group = proto::fit(group)});
}

void XunBaoCtrl::send31106(int group) {
    sendGameNetProto(proto::P31106{.group = proto::fit(group)});
}

void XunBaoCtrl::send31108(int group) {
    sendGameNetProto(proto::P31108{.group = proto::fit(group)});
}

void XunBaoCtrl::showView() {
    // With no current group, or before its first reply, the pop-up opens with an empty list.
    const std::vector<proto::ItemEntry>* record = _curTag ? _model.getMyRecord(*_curTag) : nullptr;
    TipCtrl::instance->openLogsView(LogRecords::of<XunBaoLogsItem>(record ? *record : std::vector<proto::ItemEntry>{}));
}

void XunBaoCtrl::onEnterScene() {
    send31100();
}

void XunBaoCtrl::setStateOver() {
    for (const XunBaoModel::Group& entry : _model.getOpenActivity()) {
        if (entry.switch_ == 1) send31108(entry.grp);
    }
}

void XunBaoCtrl::onActivityState(const proto::U31101& state) {
    _model.setOpenActivity(state);
    sys::fire(XunBaoEvent::SEND_AWARD_SHOW);
}

void XunBaoCtrl::onExtractResult(const proto::U31103& result) {
    // The points go in first, as the result screen reads them from the model.
    _model.setJiFen(result.jifen);
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{.viewType = SettlementType::xunBao, .list = settlementGains(result.list)});
}

void XunBaoCtrl::onAllRecordList(const proto::U31105& record) {
    _model.setAllRecord(record);
    sys::fire(XunBaoEvent::SEND_ALL_RECORD);
}

void XunBaoCtrl::onMyRecordList(const proto::U31107& record) {
    _model.setMyRecord(record);
    sys::fire(XunBaoEvent::SEND_MY_RECORD);
}

void XunBaoCtrl::onShowAward(const proto::U31109& pool) {
    _model.setShowAward(pool);
}

}  // namespace game
