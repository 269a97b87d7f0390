#include "game/fuben/meiren/FuBenMeirenCtrl.h"

#include "data/cfg/DungeonData.h"
#include "engine/ui/Text.h"
#include "game/GameEvent.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/meiren/FuBenMeirenInfoView.h"
#include "game/fuben/meiren/MeiRenBossRewardView.h"
#include "game/fuben/meiren/SettlementMeirenFubenView.h"
#include "sys/EventManager.h"
#include "util/layout/Placement.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

const sys::ModuleRegistration<FuBenMeirenCtrl> kFuBenMeirenCtrlModule("fubenMeiren");

/// The step row stays centred on the bar whatever the name's width.
constexpr float kStepRowX = 640;
constexpr float kStepRowY = 700;
constexpr float kStepNameWidth = 91;

const FuBenKindWithScreen<SettlementMeirenFubenView> kBeautyTower(
    SettlementType::meirenFuben,
    {
        .key = config::kBeautyTowerDungeon,
        // The chapter's step badge and name stand in place of the title.
        .dressBar =
            [](const LayoutOwner& bar, const FubenRecord& run) {
                bar.setVisible("stepPanel", true);
                bar.setVisible("fbNameText", false);
                util::Tools::setStepBadge(bar.node("stepImg"), run.step);
                bar.setText("stepNameText", run.name);
                const float width = bar.text("stepNameText").getContentSize().width;
                bar.node("stepPanel").setPosition({kStepRowX + (kStepNameWidth - width) / 2, kStepRowY});
            },
        .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& { return addTemplate<FuBenMeirenInfoView>(holder); },
        .wonScreen = SettlementType::meirenFuben,
        .lobby = FuBenTab::kMeiRen,
    });

}  // namespace

void FuBenMeirenCtrl::init() {
    listen(GameEvent::INIT_ROLE_INFO, &FuBenMeirenCtrl::getMeiRenData);
    registerGameNetCallback(&FuBenMeirenCtrl::syncMeiRenData);
}

void FuBenMeirenCtrl::getMeiRenData() {
    sendGameNetProto(proto::P13521{});
}

void FuBenMeirenCtrl::showMeirenBossReward(const MeiRenBossRecord& record) {
    view<MeiRenBossRewardView>().open(record);
}

void FuBenMeirenCtrl::syncMeiRenData(const proto::U13522& record) {
    FuBenMainCtrl& dungeons = *FuBenMainCtrl::instance;
    dungeons.model()._meirenData = record;
    dungeons.checkRedPoint(FuBenTab::kMeiRen);
    sys::fire(FBEvent::FB_SYNC_MEIREN_INFO);
}

}  // namespace game
