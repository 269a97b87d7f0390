#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/funcOpen/FuncOpenTexts.h"
#include "game/funcOpen/FuncOpenView.h"
#include "game/huanxing/TotemEvent.h"
#include "game/jump/JumpManager.h"
#include "game/main/HudScenario.h"
#include "game/scene/RoleInfoEvent.h"
#include "support/HeardNotices.h"
#include "support/Items.h"

namespace {

using namespace game;
using support::FullHud;
using support::Hud;
using testing::ElementsAre;

TEST_F(Hud, ConditionsAreTestedSilentlyAndAMissingRowAnswersFalse) {
    EXPECT_TRUE(FuncOpenCtrl::isOpen("fun_open_meiRen"));
    EXPECT_FALSE(FuncOpenCtrl::isOpen("fun_open_rank"));
    EXPECT_FALSE(FuncOpenCtrl::isOpen("fun_open_equip"));
    EXPECT_FALSE(FuncOpenCtrl::isOpen("fun_open_nothing"));

    EXPECT_TRUE(FuncOpenCtrl::checkCondition(2, 1001));
    for (const auto& [kind, id] : {std::pair(1, 1), {1, 404}, {2, 800}, {3, 5}, {4, 1001}}) {
        EXPECT_FALSE(FuncOpenCtrl::checkCondition(kind, id)) << kind << " " << id;
    }
}

TEST_F(Hud, OnlyUnlockedFunctionsHaveButtons) {
    EXPECT_TRUE(isShown("fun_open_fuqi"));
    EXPECT_FALSE(isShown("fun_open_guild"));
    EXPECT_TRUE(FuncOpenConfig::findButton("fun_open_meiRen"));
    EXPECT_FALSE(FuncOpenConfig::findButton("fun_open_grown"));
    receive(support::bagOf({}));
    runUntil([] { return isOpen("BagUI"); });
    tap("fun_open_bag");
    EXPECT_TRUE(isShown("BagUI/closeButton"));
}

TEST_F(FullHud, TheLinesShareOneButtonForWhichTheFoldedMenusCanStandIn) {
    EXPECT_EQ(FuncOpenConfig::findButton("fun_open_wing_c"), &find("fun_open_grown"));
    EXPECT_EQ(FuncOpenConfig::findButton("fun_open_wing_c", true), &find("basicOpenButton"));
    EXPECT_EQ(FuncOpenConfig::findButton("fun_open_setting", true), &find("fun_open_setting"));
    openMenu();
    EXPECT_EQ(FuncOpenConfig::findButton("fun_open_wing_c", true), &find("fun_open_grown"));
}

TEST_F(FullHud, EveryFunctionCanBeOpenedWithoutHarm) {
    for (const FuncOpenEntry& entry : FuncOpenConfig::entries()) {
        entry.openView({});
        settle();
        EXPECT_THAT(takeErrors(), testing::IsEmpty()) << entry.atom;
    }
}

// A function registered with neither a window nor a tab only says that it opens soon; every function that a button or
// a jump of the tables names is answered by its feature. The notice is heard as it is said: the centre shows its texts
// only every tenth frame, so a look at the screen would miss it in most phases.
TEST_F(FullHud, EveryButtonAndJumpOfTheTablesOpensMoreThanAComingSoonNotice) {
    const std::string soon = config::lang[FuncOpenTexts::kComingSoon];
    const auto saysSoon = [&](const auto& open) {
        support::HeardNotices notices;
        open();
        settle();
        closeOpenedWindows();
        settle();
        return notices.heard(soon);
    };
    ASSERT_FALSE(saysSoon([] {}));
    for (const auto& [atom, button] : config::FunOpenData.DATA7) {
        EXPECT_TRUE(FuncOpenConfig::find(atom)) << "the button of " << atom << " has no function";
        EXPECT_FALSE(saysSoon([&] { FuncOpenConfig::open(atom); })) << "the button of " << atom << " opens soon";
    }
    for (const auto& [id, jump] : config::FunOpenData.DATA3) {
        // A jump to a function that nobody registered would say nothing at all. A row without a function is only a
        // condition that a window checks, such as the team window's.
        EXPECT_TRUE(jump.atom.empty() || sys::Registry<sys::JumpTarget>::find(id) || FuncOpenConfig::find(jump.atom))
            << "the jump " << id << " to " << jump.atom << " has no function";
        EXPECT_FALSE(saysSoon([&] { sys::JumpManager::jumpToView({.kind = config::Jump::kFunction, .id = id}); }))
            << "the jump " << id << " to " << jump.atom << " opens soon";
    }
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    const FuncOpenRegistration unanswered("fun_open_arena", {});
    EXPECT_TRUE(saysSoon([] { FuncOpenConfig::open("fun_open_arena"); }))
        << "fun_open_arena, answered by neither a window nor a tab, says nothing";
}

TEST_F(Hud, TheFirstDottedTabIsTheOneWithTheLowestIndex) {
    EXPECT_EQ(FuncOpenConfig::firstRedTab({{"EquipQuality", false}, {"EquipStone", true}, {"EquipStrength", true}}),
              "EquipStrength");
    EXPECT_FALSE(FuncOpenConfig::firstRedTab({{"EquipQuality", false}, {"Unknown", true}}));
}

TEST_F(Hud, TheSweepAsksEachFunctionWithAButtonOnceAPass) {
    // The table is shared by every test in the process, so the checks go back afterwards.
    std::map<std::string_view, int> asked;
    sys::Scope restore;
    for (const std::string_view atom : {"fun_open_bag", "fun_open_market"}) {
        const auto old = FuncOpenConfig::find(atom)->checkRedPoint;
        restore.onEnd([=] { FuncOpenRegistration(atom, {.checkRedPoint = old ? old : [] {}}); });
        FuncOpenRegistration(atom, {.checkRedPoint = [&asked, atom] { ++asked[atom]; }});
    }
    tick(2 * 49);
    EXPECT_THAT(asked, ElementsAre(std::pair("fun_open_bag", 2)));
}

TEST_F(Hud, OnlyTheLevelReachedAndANewTotemQueuePopUps) {
    auto& popUps = config::edit(config::FunOpenData).DATA2;
    popUps["1_61"][901] = {.atom = "fun_open_bag"};
    popUps["1_62"][902] = {.atom = "fun_open_bag"};
    const auto changeLevel = [](int old, int level) {
        sys::fire(RoleInfoEvent::changeOf(&Attributes::role_lev), {level, old});
    };
    changeLevel(0, 61);
    changeLevel(62, 61);
    changeLevel(60, 62);
    sys::fire(TotemEvent::TOTEM_ACHIEVEMENT, 1, 1, true);
    sys::fire(TotemEvent::TOTEM_ACHIEVEMENT, 2, 2, false);
    sys::fire(TotemEvent::TOTEM_ACHIEVEMENT, 3, 1, false);

    const auto& queue = FuncOpenCtrl::instance->getView().getQueue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].id, 902);
    EXPECT_EQ(queue[1].target.asInt(), 3);
}

}  // namespace
