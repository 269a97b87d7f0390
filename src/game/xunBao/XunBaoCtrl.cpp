#include "game/xunBao/XunBaoCtrl.h"

#include "data/cfg/Lang.h"
#include "data/cfg/TreasureData.h"
#include "engine/base/Log.h"
#include "game/bag/BagCtrl.h"
#include "game/settlement/SettlementEvent.h"
#include "game/tools/Costs.h"
#include "game/xunBao/XunBaoTexts.h"

namespace game {
namespace {

const sys::ModuleRegistration<XunBaoCtrl> kModule("xunBao");

/// The draws, and the daily silence of their gold question, that the draw events share.
constexpr std::string_view kGoldQuestionKey = "xunBao";

}  // namespace

void XunBaoCtrl::init() {
    registerGameNetCallback(&XunBaoCtrl::onExtractResult, MessageReach::Result);
}

void XunBaoCtrl::send31102(const DrawRequest& request) {
    const config::TreasureTables::Group* row = config::TreasureData.findGroup(request.group);
    if (!row) return engine::logWarning("No treasure group {}", request.group);
    const bool once = request.type == proto::P31102::kOnce;
    if (!once && request.type != proto::P31102::kTen) return;
    const proto::P31102 draw{.group = static_cast<uint8_t>(request.group), .type = static_cast<uint8_t>(request.type)};
    if (once && !row->one_item.empty() &&
        BagCtrl::instance->getItemNum(row->one_item.front().base_id) >= row->one_item.front().num)
        return sendGameNetProto(draw);
    const config::Losses& gold = once ? row->one_gold : row->ten_gold;
    if (gold.empty()) return;
    util::Tools::spendDiamond(
        gold.front().num, config::lang.format(XunBaoTexts::kConfirmGoldDraw, gold.front().num, once ? 1 : 10),
        [draw] { sendGameNetProto(draw); }, std::string(kGoldQuestionKey));
}

void XunBaoCtrl::openView(int) {
    notBuilt("XunBaoCtrl::openView");
}

void XunBaoCtrl::onExtractResult(const proto::U31103& result) {
    _model.setJiFen(result.jifen);
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{.viewType = SettlementType::xunBao, .list = settlementGains(result.list)});
}

}  // namespace game
