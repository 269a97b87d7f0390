/*
 * Fills one cell of the guide from its table row and leads its button to the feature. onFlush
 * first clears what an earlier row left behind, then takes one of three ways: the first group
 * compares combat power, rows with an activity type ask the activity controllers, and the rest ask
 * whether their function is open. Each way also decides whether the button shows. A tap reads the
 * row again and jumps at once, or after the role has reached a place on the map.
 */
#include "game/stronger/StrongerItem.h"

#include <algorithm>

#include "data/cfg/ActiveHallData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/StrongerData.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/activeHall/ActiveHallCtrl.h"
#include "game/activity/ActivityCtrl.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/jump/JumpManager.h"
#include "game/main/MainTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/stronger/StrongerCtrl.h"
#include "game/stronger/StrongerRules.h"
#include "game/stronger/StrongerTexts.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using config::Jump;
using ActState = ActiveHallRules::ActState;

constexpr std::string_view kIconSheet = "res/newui/achievement.csprite";
constexpr std::string_view kOwnSheet = "res/newui/stronger.csprite";
constexpr std::string_view kStarSheet = "res/newui/equip.csprite";
constexpr int kStars = 5;
constexpr double kFullBar = 100;

constexpr engine::Color kStatusWhite = engine::kWhite;
constexpr engine::Color kStatusGreen{151, 255, 105};
constexpr engine::Color kStatusRed{255, 0, 0};
constexpr engine::Color kStatusOrange{255, 54, 0};

/// The combat power that the feature behind a jump adds now, 0 where the feature cannot tell.
int64_t ownPowerOf(const Jump& jump) {
    std::string_view atom;
    Value tab;
    // Only a tab jump hands its tab on to getAllPower; a function jump leaves the default value.
    if (jump.kind == Jump::kTab) {
        if (const config::TabJump* row = config::FunOpenData.DATA6.find(jump.id)) {
            atom = row->atom;
            tab = Value(row->tab);
        }
    } else if (jump.kind == Jump::kFunction) {
        if (const config::FunctionJump* row = config::FunOpenData.DATA3.find(jump.id)) atom = row->atom;
    }
    const FuncOpenEntry* entry = FuncOpenConfig::find(atom);
    return entry && entry->getAllPower ? entry->getAllPower(tab) : 0;
}

}  // namespace

// Only the dungeon controller is asked here, and a tab on which it gives no answer counts as
// false. For other controllers the result is none, which showFunction treats differently: none
// keeps the button, false hides it.
std::optional<bool> StrongerItem::completionOf(std::string_view ctrl, std::string_view tab) {
    // The dungeon lobbies' dots say whether a dungeon still has entries left today.
    if (ctrl == "FuBenMainCtrl") return FuBenMainCtrl::instance->isComplate(tab).value_or(false);
    return std::nullopt;
}

void StrongerItem::init() {
    _uiPath = "src/data/ui/stronger/StrongerItem";
    on("btnClickOne", &StrongerItem::btnClickOne);
}

void StrongerItem::openViewCallBack() {
    // Taken before onFlush writes to the same label, so that each later flush can restore it.
    _idleStatus = text("timeLabel").getString();
}

void StrongerItem::onFlush() {
    // A row must be bound before the cell is flushed, as the pointer is used directly.
    const config::StrongerRow& row = *data();
    // A cell that showed another row keeps none of its status.
    setText("timeLabel", _idleStatus);
    // The colour needs its own reset, because the status texts change it along with the words.
    text("timeLabel").setTextColor(kStatusWhite);
    setText("Text_24", row.name);
    image("icon").loadCSprite(kIconSheet, row.icon + ".png");
    const bool comparesPower = row.group == StrongerCtrl::kFirstGroup;
    setVisible("layer_1", comparesPower);
    setVisible("layer_2", !comparesPower);
    if (comparesPower) return showPower(row);

    setText("desc", row.desc);
    for (int i = 1; i <= kStars; ++i) {
        // With a star value of 3, the first three pictures are filled and the last two empty; a
        // value above 5 fills all five.
        image(fmt::format("imgCurStar{}", i)).loadCSprite(kStarSheet, i <= row.star ? "star_3.png" : "star_0.png");
    }
    if (row.type != 0) return showActivity(row);
    showFunction(row);
}

void StrongerItem::showPower(const config::StrongerRow& row) {
    const auto recommended = StrongerCtrl::instance->getFightByFuncId(row.deply.id);
    // An own power of 600 against a recommended 800 gives 75. Without a recommendation the
    // percentage is 0, and so is it when the feature cannot tell its power.
    const double percent = StrongerRules::percentOf(ownPowerOf(row.deply), recommended ? recommended->power : 0);
    const int stage = StrongerRules::stageOf(percent, row.stage);
    image("Image_1").loadCSprite(kOwnSheet, fmt::format("label_{}.png", stage));
    // The label is chosen from the unclamped percentage, so a threshold above 100 can still be
    // passed, while the bar stops at full.
    get<engine::LoadingBar>("bar").setPercent(std::clamp(percent, 0.0, kFullBar));
    // The cell may have shown a row that hid the button, so it has to be turned on again here.
    setVisible("btn_1", true);
}

void StrongerItem::showActivity(const config::StrongerRow& row) {
    const bool running = ActivityCtrl::instance->checkIsOpenByType(row.type);
    // The button depends on ActivityCtrl alone. The day's schedule is asked only when the activity
    // is not running, to explain why there is no button.
    setVisible("btn_1", running);
    if (running) return;
    const ActState state = ActiveHallCtrl::instance->getActState(row.type);
    switch (state.code) {
        case ActState::None: return setStatus(StrongerTexts::kNoneToday, kStatusGreen);
        case ActState::Ended: return setStatus(StrongerTexts::kOverToday, kStatusOrange);
        case ActState::Upcoming: {
            // setStatus takes only a text id, so this text, which has the start time filled in, is
            // set and coloured by hand.
            const std::string start = util::Tools::formatTime2(state.start.value_or(0), {.hoursAndMinutes = true});
            setText("timeLabel", config::lang.format(MainTexts::kOpensAtLevel, start));
            text("timeLabel").setTextColor(kStatusRed);
            return;
        }
        default: return;  // running by the schedule, but not yet by the server: the text stays
    }
}

void StrongerItem::showFunction(const config::StrongerRow& row) {
    // initCFG applies the same condition, but only at the moment it picks the rows; asking again
    // here catches a change since then.
    if (!FuncOpenCtrl::checkCondition(row.deply.kind, row.deply.id)) {
        setVisible("btn_1", false);
        return setStatus(StrongerTexts::kNotOpen, kStatusGreen);
    }
    // Only tab jumps name a controller and a tab to ask about. Other kinds get no answer, and
    // their button stays visible.
    const config::TabJump* tab = row.deply.kind == Jump::kTab ? config::FunOpenData.DATA6.find(row.deply.id) : nullptr;
    const std::optional<bool> hasMore = tab ? completionOf(tab->ctrl, tab->tab) : std::nullopt;
    setVisible("btn_1", hasMore.value_or(true));
    if (hasMore) setStatus(StrongerTexts::kDoneToday, kStatusGreen);
}

void StrongerItem::setStatus(int textId, engine::Color color) {
    setText("timeLabel", config::lang[textId]);
    text("timeLabel").setTextColor(color);
}

void StrongerItem::btnClickOne() {
    const config::StrongerRow& row = *data();
    const config::ActivityRow* schedule = nullptr;
    if (row.type != 0) {
        // Only the first schedule entry of this type is used. Without one, or when it names no
        // place, the jump happens at once.
        const auto today = ActiveHallCtrl::instance->getCFGlistByType(row.type);
        if (!today.empty()) schedule = today.front();
    }
    if (!schedule || schedule->urlInfo.empty()) {
        sys::JumpManager::jumpToView(row.deply);
    } else {
        // The jump waits for the arrival, also after the guide has closed.
        const config::MapPoint& point = schedule->urlInfo.front();
        // The callback carries its own copy of the jump, so it needs neither this cell nor its row
        // when the role arrives.
        OperateCtl::instance->doFindWayToScenePos(
            point.map, {static_cast<float>(point.x), static_cast<float>(point.y)},
            {.useFlyShoes = true,
             .callback = [jump = row.deply] { sys::JumpManager::jumpToView(jump); },
             .isFlyShoesCB = true});
    }
    // Closing comes last because it may take this cell with it; nothing of the cell is used
    // afterwards.
    StrongerCtrl::instance->closeView();
}

}  // namespace game
