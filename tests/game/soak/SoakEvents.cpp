// The events' halls and windows, the courtship, and a dungeon played through.

#include <set>

#include "data/cfg/DungeonData.h"
#include "data/cfg/MarryData.h"
#include "engine/base/Log.h"
#include "engine/ui/ListView.h"
#include "game/base/BaseView.h"
#include "game/common/CommonCtrl.h"
#include "game/crossSrv/ladder/LadderWindows.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/jinjie/FuBenJinjieView.h"
#include "game/marry/MarryCtrl.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/scene/map/MapCtl.h"
#include "game/soak/Soak.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfareView.h"
#include "sys/ModuleManager.h"

namespace game::soak {

// Opens the events' halls, the courtship's windows and an advancement dungeon through their
// controllers, then goes through them by layout paths as a player's finger would. The usual course
// is to open, wait until the close button shows, tap the tabs or inner buttons, close and settle,
// so that each window starts from a quiet screen. The ladder's windows go through
// closeThroughButtons instead. Two methods first edit the shared config tables, the marriage gate
// and the dungeon's daily entries, and do not put the old values back, so later steps and rounds
// see them too.
void Soak::browseLadderWindows() {
    const auto& open = sys::ModuleManager::instance->getOpenViews();
    const std::function<void()> windows[] = {ladder_windows::openFabao, ladder_windows::openBuff,
                                             [] { ladder_windows::openRank(1); }, [] { ladder_windows::openRank(2); },
                                             ladder_windows::openReward};
    for (const std::function<void()>& show : windows) {
        // A copy of the list, so that the windows opened next can be told from those already
        // there.
        const std::vector<BaseView*> before = open;
        show();
        runUntil([&] { return std::ranges::none_of(open, &BaseView::isLoading); });
        settle();
        closeThroughButtons(before, "the ladder lobby");
    }
}

void Soak::browseEventHalls() {
    OperateActivityCtrl& events = *OperateActivityCtrl::instance;
    // Several activities can share a group; the set visits each group once, in ascending order.
    std::set<int> groups;
    for (const auto& [id, look] : events.model().getAllCfgData()) groups.insert(look.group);
    for (const int group : groups) {
        // A group without a row, or with an activity type of 0, goes to the common hall further
        // down.
        const config::ActivityGroup* row = events.getCurActivityFunOpenCfg(group);
        if (row && row->act_type != 0) {
            // The group's own window, not a hall: the egg smash's or the turntable's.
            const std::string_view close = row->act_type == OperateActivityType::ACT_TURN_EGG
                                               ? "TurnEggUI/window/btnClose"
                                               : "OperateActivityTurnTableUI/window/btnClose";
            events.openView(group);
            waitFor(close);
            tap(close);
            settle();
            continue;
        }
        events.openView(group);
        waitFor("OperateActivityHall/closeButton");
        const int tabs = find<engine::ListView>("OperateActivityHall/ListView").getItemCount();
        // The first item is not tapped: with four items the taps go to 1, 2 and 3, and a hall with
        // a single item gets none.
        for (int tab = 1; tab < tabs; ++tab) tap(fmt::format("OperateActivityHall/ListView/{}", tab));
        tap("OperateActivityHall/closeButton");
        settle();
    }
}

void Soak::browseOpeningHall() {
    OpenActivityCtrl::instance->openView({});
    waitFor("OpenActivityHall/closeButton");
    const int tabs = find<engine::ListView>("OpenActivityHall/ListView").getItemCount();
    // Starts at 0, unlike the event halls, because the test below passes over whichever tab is
    // already chosen.
    for (int tab = 0; tab < tabs; ++tab) {
        const std::string plain = fmt::format("OpenActivityHall/ListView/{}/tab_n", tab);
        if (isShown(plain)) tap(plain);  // the chosen tab shows its other face
    }
    tap("OpenActivityHall/closeButton");
    settle();
}

void Soak::browseWelfareHall() {
    WelfareCtrl::instance->openView(WelfareTab::kSign);
    waitFor("WelfareHall/closeButton");
    for (const int tab : WelfareView::kTabOrder) {
        const std::string button = fmt::format("WelfareHall/Button_{}", tab);
        // A tab that does not stand or cannot be pressed is passed over. The order matters: the
        // widget is looked up only once its button is known to show.
        if (isShown(button) && find<engine::Widget>(button).isEnabled()) tap(button);
    }
    tap("WelfareHall/closeButton");
    settle();
}

void Soak::browseDailyFirstCharge() {
    OpenActivityCtrl::instance->openEveryFirstView();
    waitFor("FirstChargeUI/closeButton");
    tap("FirstChargeUI/closeButton");
    settle();
}

void Soak::browseReturnWindows() {
    OpenActivityCtrl& events = *OpenActivityCtrl::instance;
    // Each layout name is paired with the method that opens it, and the name also gives the path
    // of the close button to wait for.
    const std::pair<std::string_view, void (OpenActivityCtrl::*)()> windows[] = {
        {"InvestPlanView", &OpenActivityCtrl::openInvestPlanView},
        {"HundredReturnUI", &OpenActivityCtrl::openHundredReturnView},
        {"YuanbaoReturnUI", &OpenActivityCtrl::openYuanBaoReturnView},
    };
    for (const auto& [layout, opener] : windows) {
        (events.*opener)();
        waitFor(fmt::format("{}/btnClose", layout));
        if (layout == "YuanbaoReturnUI") {
            tap("YuanbaoReturnUI/Button_3");
            tap("YuanbaoReturnUI/Button_2");
        }
        tap(fmt::format("{}/btnClose", layout));
        settle();
    }
}

void Soak::browseCourtship() {
    // The marriage hall opens with a task that this role has not done, so it is opened for it here.
    auto& gate = config::edit(config::MarryData).keyvalue;
    // With the type set to level and the value to 1, a role of any level passes the gate.
    gate.guide_type.value = 1;  // a level
    gate.guide_value.value = 1;
    MarryCtrl::instance->openExpressSendView();
    waitFor("ExpressSendUI/close_btn");
    tap("ExpressSendUI/friend_btn");
    tap("ExpressSendUI/close_btn");
    settle();
    // Either window may have come back, so both are tried and the one that does not show is
    // skipped.
    for (const char* close : {"MarryHallUI/closeButton", "MarryGuideUI/closeButton"}) {
        if (isShown(close)) tap(close);
    }
    settle();
    MarryCtrl::instance->openMarrySuccessView();
    waitFor("MarryPromiseUI/sure_btn");
    // Gives the fireworks time to burst before the button ends the announcement.
    advance(3);
    tap("MarryPromiseUI/sure_btn");
    settle();
}

void Soak::browseMarryActivities() {
    for (const std::string_view key : {"gouliang", "fuben", "child", "toy"}) {
        MarryCtrl::instance->openView(MarryTab::kActivity, key);
        // Waits for either window, because a gated hall shows its guide instead, and waiting for
        // the hall alone would then run out.
        runUntil([&] { return isShown("MarryHallUI/closeButton") || isShown("MarryGuideUI/closeButton"); });
        // The guide means that the gate is shut, which holds for the other activities as well, so
        // one look at it is enough.
        if (isShown("MarryGuideUI/closeButton")) {
            tap("MarryGuideUI/closeButton");
            settle();
            return;
        }
        settle();
        if (key == "gouliang") {
            // The two send buttons lead to the same dialog, which is closed once by its close
            // button and once by its cancel button, so both ways out are used.
            for (const auto& [button, close] : {std::pair{"normalBtn", "PlushDogFoodUseUI/closeBtn"},
                                                std::pair{"plushBtn", "PlushDogFoodUseUI/cancelBtn"},
                                                std::pair{"rewardBtn", "DogFoodRewardUI/closeBtn"}}) {
                tap(button);
                waitFor(close);
                tap(close);
                settle();
            }
        }
        tap("MarryHallUI/closeButton");
        settle();
    }
}

void Soak::playDungeon() {
    constexpr int kEntriesADay = 1000;
    for (config::DungeonRow& row : config::edit(config::DungeonData).dungeon[config::kAdvanceDungeon]) {
        for (config::Condition& condition : row.conds) {
            // Only the limit on entries is raised; the row's other conditions still apply.
            if (condition.label == "dun_count") condition.target_value = kEntriesADay;
        }
    }
    // Kept so that both loading waits can tell the field from the dungeon: the first ends on any
    // other map, the second only on this one.
    const int field = MapCtl::instance->curId();
    FuBenMainCtrl::instance->openView(FuBenTab::kJinjie);
    waitFor("JinjieView/enterBtn");
    putGiftsAside();
    tap("JinjieView/enterBtn");
    runUntil([&] { return MapCtl::instance->curId() != field && isOpen("FubenSceneView"); });
    finishLoading();
    // The fight has to be won before the result shows, so this waits up to 300 seconds instead of
    // the usual 30.
    waitFor("SettlementJinjieView/Button_1", 300);
    tap("SettlementJinjieView/Button_1");
    runUntil([&] { return MapCtl::instance->curId() == field && !isOpen("FubenSceneView"); });
    finishLoading();
    // The lobby comes back by itself after the return, so it is waited for and not opened again.
    waitFor("JinjieView/enterBtn");
    tap(*CommonCtrl::instance->getCommonCloseBtn());
    settle();
    // Checked last, when the field and the lobby have settled, so that a result still open here
    // has really been left behind.
    if (isOpen("SettlementJinjieView")) engine::fail("the dungeon's result outlived the dungeon");
}

}  // namespace game::soak
