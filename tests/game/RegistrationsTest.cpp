// The parts that features register from their own folders: a panel of the main screen, a button of its bottom row, a
// function entry, a target of the tutorial, and every other kind that is found by a key. One made twice, or under a
// slot, node, atom or code that nothing knows, would otherwise only show as a part that silently goes missing or
// answers for another.
#include <typeinfo>

#include "game/bag/ItemHooks.h"
#include "game/boss/BossInfoPanel.h"
#include "game/common/PlayerActions.h"
#include "game/common/SettlementCtrl.h"
#include "game/common/TabHost.h"
#include "game/equip/EquipCtrl.h"
#include "game/fuben/FuBenKind.h"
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
using testing::IsEmpty;
using testing::UnorderedElementsAre;

engine::Node* noTarget(const Value&) {
    return nullptr;
}

/// Each kind found by a key, with the keys that more than one of its registrations hold.
template <class... Kinds>
void expectEveryKeyOnce() {
    (
        [] {
            const auto doubled = sys::Registry<Kinds>::doubled();
            EXPECT_TRUE(doubled.empty()) << typeid(Kinds).name() << " holds " << doubled.size() << " keys twice";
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
