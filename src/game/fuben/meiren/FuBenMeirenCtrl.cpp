/*
 * Fetches the beauty tower's chapters and decides whether one of them is worth a visit. The role's
 * info triggers a request, the reply replaces the chapters in the dungeons' model, and an event
 * without data tells the views to read them there. The red dot and the offer of the kind
 * registered here run meirenChapterToDo on that same model.
 */
#include "game/fuben/meiren/FuBenMeirenCtrl.h"

#include <fmt/format.h>

#include "data/cfg/DungeonBeautyData.h"
#include "data/cfg/DungeonData.h"
#include "engine/ui/Text.h"
#include "game/GameEvent.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/meiren/FuBenMeirenInfoView.h"
#include "game/fuben/meiren/FuBenMeirenView.h"
#include "game/fuben/meiren/MeiRenBossRewardView.h"
#include "game/fuben/meiren/SettlementMeirenFubenView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/EventManager.h"
#include "util/layout/Placement.h"
#include "util/tools/Levels.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

const sys::ModuleRegistration<FuBenMeirenCtrl> kFuBenMeirenCtrlModule("fubenMeiren");

/// The step row stays centred on the bar whatever the name's width.
constexpr float kStepRowX = 640;
constexpr float kStepRowY = 700;
constexpr float kStepNameWidth = 91;

// The offer asks for any open chapter, while the dot also counts sweeps and demands enough power.
// That is why a change of power must redraw it.
const FuBenKindWithLobby<FuBenMeirenView, SettlementMeirenFubenView> kBeautyTower(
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
                // Measured after the name is set, since the width belongs to the new text.
                const float width = bar.text("stepNameText").getContentSize().width;
                // The row moves by half of what the name differs from 91: a name 131 wide puts it
                // at 640 - 20 = 620, one 51 wide at 660.
                bar.node("stepPanel").setPosition({kStepRowX + (kStepNameWidth - width) / 2, kStepRowY});
            },
        .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& { return addTemplate<FuBenMeirenInfoView>(holder); },
        .wonScreen = FuBenKind::kItsScreen,
        .lobby = FuBenTab::kMeiRen,
    },
    {
        .order = 60,
        .redDot = [] { return FuBenMeirenCtrl::instance->meirenChapterToDo(true); },
        .offer = [] { return FuBenLobbyOffer::when(FuBenMeirenCtrl::instance->meirenChapterToDo(false)); },
        .redrawOn = {.power = true},
    });

constexpr int kMeiRenFloors = 30;

}  // namespace

void FuBenMeirenCtrl::init() {
    listen(GameEvent::INIT_ROLE_INFO, &FuBenMeirenCtrl::getMeiRenData);
    registerGameNetCallback(&FuBenMeirenCtrl::syncMeiRenData);
}

// Returns before the chapters are there; they arrive through syncMeiRenData, so a caller has to
// listen for its event.
void FuBenMeirenCtrl::getMeiRenData() {
    sendGameNetProto(proto::P13521{});
}

void FuBenMeirenCtrl::showMeirenBossReward(const MeiRenBossRecord& record) {
    view<MeiRenBossRewardView>().open(record);
}

bool FuBenMeirenCtrl::meirenChapterToDo(bool withSweepAndPower) const {
    const auto& chapters = FuBenMainCtrl::instance->model()._meirenData;
    if (!chapters || !MainRoleVo::instance) return false;
    const int step = util::Tools::convertStep(MainRoleVo::instance->role_lev);
    int k = 0;
    for (const proto::MeiRenChapter& chapter : chapters->list) {
        // Counted before any chapter is skipped, because k is the chapter's place and is compared
        // with the role's step. At step 3 chapters 1 and 2 can count for a sweep, chapters 1 to 3
        // for a climb, and chapter 4 for neither.
        ++k;
        const proto::FubenEnterCount* entry = FuBenMainCtrl::instance->getEnterDataById(static_cast<int>(chapter.id));
        if (!entry || entry->count == 0) continue;
        // A chapter climbed to its top once can be swept, on the steps past it.
        if (withSweepAndPower && chapter.cell_his >= kMeiRenFloors && k < step) return true;
        // Has to follow the sweep test, as a chapter that stands at floor 30 is dropped here.
        if (chapter.cell >= kMeiRenFloors || k > step) continue;
        if (!withSweepAndPower) return true;
        // A chapter not yet begun stands at 0 and is measured by its first floor.
        const int cell = chapter.cell == 0 ? 1 : chapter.cell;
        // The key joins chapter id and floor, such as 301_12. Without a row the search goes on
        // with the next chapter.
        const auto* floor = config::DungeonBeautyData.DATA1.find(fmt::format("{}_{}", chapter.id, cell));
        if (floor && floor->zdl <= MainRoleVo::instance->role_fc) return true;
    }
    return false;
}

void FuBenMeirenCtrl::syncMeiRenData(const proto::U13522& record) {
    FuBenMainCtrl& dungeons = *FuBenMainCtrl::instance;
    // The model is written first, because both the red point check and the event's listeners read
    // the chapters from it.
    dungeons.model()._meirenData = record;
    dungeons.checkRedPoint(FuBenTab::kMeiRen);
    sys::fire(FBEvent::FB_SYNC_MEIREN_INFO);
}

}  // namespace game
