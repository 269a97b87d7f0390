// The parts that features register from their own folders: a panel of the main screen, a button of its bottom row, a
// function entry, a target of the tutorial, and every other kind that is found by a key. One made twice, or under a
// slot, node, atom or code that nothing knows, would otherwise only show as a part that silently goes missing or
// answers for another.
#include <source_location>
#include <typeinfo>

#include <boost/core/demangle.hpp>

#include "game/bag/ItemHooks.h"
#include "game/boss/BossInfoPanel.h"
#include "game/common/PlayerActions.h"
#include "game/common/SettlementCtrl.h"
#include "game/common/TabHost.h"
#include "game/equip/EquipCtrl.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/pata/SettlementPataView.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/funcOpen/FuncShowcaseRegistration.h"
#include "game/guide/CommonGuideTargets.h"
#include "game/guide/GuideRegistration.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/main/ActivityItem.h"
#include "game/main/HudRegistration.h"
#include "game/main/HudScenario.h"
#include "game/marry/MarryActivityPanels.h"
#include "game/notice/NoticeHooks.h"
#include "game/notice/NoticeLinks.h"
#include "game/operate/TravelRules.h"
#include "game/operate/hang/OperateHang.h"
#include "game/operateActivity/OperateEventKinds.h"
#include "game/scene/SceneLogic.h"
#include "game/scene/livething/Gather.h"
#include "game/scene/livething/MapRules.h"
#include "game/sit/SitPanel.h"
#include "game/welfare/WelfareCtrl.h"
#include "util/layout/Layout.h"

namespace {

using namespace game;
using support::Hud;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

engine::Node* noTarget(const Value&) {
    return nullptr;
}

/// Where each registration of `key` was made; the build names the files from the source tree.
template <class Kind>
std::vector<std::string> placesOf(const typename sys::Registry<Kind>::Key& key) {
    std::vector<std::string> places;
    for (const std::source_location& where : sys::Registry<Kind>::placesOf(key)) {
        places.push_back(*where.file_name() == '\0' ? "a registration that does not know its place"
                                                    : fmt::format("{}:{}", where.file_name(), where.line()));
    }
    return places;
}

/// Each kind found by a key, with each key that more than one of its registrations hold and their places.
template <class... Kinds>
void expectEveryKeyOnce() {
    (
        [] {
            for (const auto& key : sys::Registry<Kinds>::doubled()) {
                ADD_FAILURE() << boost::core::demangle(typeid(Kinds).name()) << " holds the key "
                              << testing::PrintToString(key)
                              << " more than once: " << fmt::format("{}", fmt::join(placesOf<Kinds>(key), ", "));
            }
        }(),
        ...);
}

TEST_F(Hud, EveryFeatureRegistersItsPartsOnceUnderNamesThatAreKnown) {
    EXPECT_THAT(HudRegistry::faults(), IsEmpty());
    EXPECT_THAT(FuncOpenConfig::faults(), IsEmpty());
    EXPECT_THAT(GuideTargetCtrl::registrationFaults(), IsEmpty());
    EXPECT_THAT(playerActionFaults(), IsEmpty());
    expectEveryKeyOnce<BossInfoPanelEntry, ForgeTabMaker, FuBenKind, FuncShowcase, GatherKindEntry, GiftOpener,
                       FuBenLobby, GuideLimitDecider, GuideOperationRunner, HangVariant, ItemConditionCheck,
                       ItemOpenerEntry, util::LayoutTemplate, MapKindRulesEntry, MarryActivityPanel,
                       NoticeTipActionEntry, PlayerCircleEntry, RegisteredIconKind, SceneLogicMaker, SettlementScreen,
                       StrongTarget, WelfareWindowOpener, TravelRuleEntry, NoticeLink, OperateKind, TabHostEntry>();

    for (const HudPanelEntry* panel : HudRegistry::panels()) {
        EXPECT_TRUE(view().getPanel<UITemplate>(panel->slot)) << panel->nodeName;
    }
    for (const NoticeButton& button : HudRegistry::noticeButtons()) {
        EXPECT_TRUE(view().getNodeByName(button.button)) << button.button;
    }
}

// A kind's registration that brings others, as a dungeon kind brings its result screen, hands its place on to them.
TEST(Registrations, ADoubledKeyTellsWhereEachOfItsRegistrationsWasMade) {
    constexpr int kSpareType = 9901;
    constexpr int kSpareKind = 9902;
    const unsigned line = __LINE__;
    const SettlementViewRegistration<SettlementPataView> screen(kSpareType);
    const FuBenKindWithScreen<SettlementPataView> kind(kSpareType, {.key = kSpareKind});
    const FuBenKindRegistration kindAgain({.key = kSpareKind});
    const auto at = [&](unsigned below) { return fmt::format("tests/game/RegistrationsTest.cpp:{}", line + below); };
    EXPECT_THAT(placesOf<SettlementScreen>(kSpareType), ElementsAre(at(1), at(2)));
    EXPECT_THAT(placesOf<FuBenKind>(kSpareKind), ElementsAre(at(2), at(3)));
}

TEST_F(Hud, ARegistrationMadeTwiceOrUnderAnUnknownNameIsReportedWhileItLives) {
    {
        const HudPanelRegistration<SitPanel> again(HudSlot::SitPanel, "SitPanelNode");
        const HudPanelRegistration<SitPanel> joystick(HudSlot::Rocker, "RockerNode");
        const NoticeButtonRegistration button({.button = "inviteBtn", .handler = "askAgainClick"});
        const FuncOpenRegistration entry("fun_open_bag", {});
        const FuncOpenRegistration unknown("fun_open_nothing", {});
        const GuideTargetRegistration target(INTERFACE_CLOSE, &noTarget);
        const GuideTargetRegistration uncoded(GuideTarType{}, &noTarget);
        const PlayerActionRegistration flowers(PlayerAction::SendFlowers, [](Int64) {});

        EXPECT_THAT(HudRegistry::faults(),
                    UnorderedElementsAre("the slot 11 is registered twice", "the slot 10 holds no panel",
                                         "the slot node SitPanelNode is registered 2 times",
                                         "the notice button inviteBtn is registered 2 times",
                                         "the notice button inviteBtn does nothing"));
        EXPECT_THAT(FuncOpenConfig::faults(), UnorderedElementsAre("fun_open_bag is registered 2 times",
                                                                   "fun_open_nothing is not a function of the tables"));
        EXPECT_THAT(
            GuideTargetCtrl::registrationFaults(),
            UnorderedElementsAre("the guide target 1 is registered 2 times", "the guide target 0 has no valid code"));
        EXPECT_THAT(playerActionFaults(), UnorderedElementsAre("the player action 2 is answered 2 times"));
        // The first registration still answers.
        EXPECT_NE(HudRegistry::panelOf(HudSlot::SitPanel), &again.entry());
    }
    EXPECT_THAT(HudRegistry::faults(), IsEmpty());
    EXPECT_THAT(FuncOpenConfig::faults(), IsEmpty());
    EXPECT_THAT(GuideTargetCtrl::registrationFaults(), IsEmpty());
    EXPECT_THAT(playerActionFaults(), IsEmpty());
    EXPECT_FALSE(FuncOpenConfig::find("fun_open_nothing"));
}

}  // namespace
