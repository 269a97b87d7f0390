#include "game/marry/fuben/MarryFubenCtrl.h"

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonMarryData.h"
#include "game/common/SettlementCtrl.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/MarryNoticeButtons.h"
#include "game/marry/fuben/MarryFubenSelectView.h"
#include "game/marry/fuben/MarryFubenTexts.h"
#include "game/marry/fuben/MarryInfoView.h"
#include "game/marry/fuben/SettlementMarryView.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/EventManager.h"
#include "util/layout/Placement.h"

namespace game {
namespace {

const sys::ModuleRegistration<MarryFubenCtrl> kMarryFubenCtrlModule("marryFuben");

const FuBenKindWithScreen<SettlementMarryView> kCoupleDungeon(
    SettlementType::marry,
    {
        .key = config::kCoupleDungeon,
        .title = MarryFubenTexts::kTitle,
        .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& { return addTemplate<MarryInfoView>(holder); },
        // The question's time is over once the next phase counts.
        .phaseEnded =
            [](int endedPhase) {
                if (endedPhase == proto::U13503::kQuiz) MarryFubenCtrl::instance->closeMarrySubjectView();
            },
        .leave = [](const FubenRecord& run) { MarryFubenCtrl::instance->leaveDungeon(run); },
        .failImage = [](const FubenResult& result) -> std::string_view {
            return result.isself ? "selfLevelImg" : "levelImg";
        },
    });

bool coupleDungeonFlag() {
    if (!FuBenMainCtrl::instance || !MainRoleVo::instance || MainRoleVo::instance->marry_type == 0) return false;
    const auto* entries = FuBenMainCtrl::instance->getEnterDataById(config::DungeonMarryData.DATA3.dungeon_id.value);
    return entries && entries->count > 0;
}

}  // namespace

void MarryFubenCtrl::init() {
    registerGameNetCallback(&MarryFubenCtrl::syncMarrySubject);
    registerGameNetCallback<proto::U13526>(&MarryFubenCtrl::showMarryFubenBuyBtn);
    registerGameNetCallback(&MarryFubenCtrl::syncPartnerFubenTimes);
    registerGameNetCallback(&MarryFubenCtrl::marryFubenSettlementInfo, MessageReach::Result);

    listen(FBEvent::FB_COUNT_UPDATE, &MarryFubenCtrl::checkRedPoint);
    listen(RoleInfoEvent::changeOf(&Attributes::marry_type), &MarryFubenCtrl::checkRedPoint);
}

void MarryFubenCtrl::openMarrySubjectView(const proto::U13523& subject) {
    view<MarryFubenSelectView>().open(subject);
}

void MarryFubenCtrl::closeMarrySubjectView() {
    view<MarryFubenSelectView>().close();
}

void MarryFubenCtrl::leaveDungeon(const FubenRecord& run) {
    closeMarrySubjectView();
    if (run.showView && !_marryFubenIsSettlement) {
        FuBenMainCtrl::openResult(SettlementType::fail, {}, {.id = run.id, .isself = true});
    }
    // The mark is of one run, however it was entered.
    _marryFubenIsSettlement = false;
}

void MarryFubenCtrl::checkRedPoint() {
    MarryCtrl::instance->setPop("MARRY_FUBEN", coupleDungeonFlag());
}

void MarryFubenCtrl::syncMarrySubject(const proto::U13523& record) {
    openMarrySubjectView(record);
}

void MarryFubenCtrl::showMarryFubenBuyBtn() {
    MarryNoticeButtons::showMarryBuyApplyBtn(true);
}

void MarryFubenCtrl::ansterMarrySubject(int id) {
    sendGameNetProto(proto::P13524{.id = proto::fit(id)});
}

void MarryFubenCtrl::requestMarryFuBenBuy() {
    sendGameNetProto(proto::P13525{});
}

void MarryFubenCtrl::getPartnerFubenTimes() {
    sendGameNetProto(proto::P13527{});
}

void MarryFubenCtrl::syncPartnerFubenTimes(const proto::U13528& record) {
    _partenerFubenTimes = record.num;
    sys::fire(MarryEvent::SYNC_PARTNER_FUBEN_TIMES);
}

void MarryFubenCtrl::marryFubenSettlementInfo(const proto::U13530& result) {
    _marryFubenIsSettlement = true;
    FuBenMainCtrl::openResult(result.res == 1 ? SettlementType::marry : SettlementType::fail,
                              settlementGains(result.list),
                              {.id = static_cast<int>(result.id), .res = result.res, .ques_res = result.ques_res});
}

}  // namespace game
