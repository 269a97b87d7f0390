// The artefacts played against the development server held in this process: a veteran, far past the level that the
// second artefact asks, finds where to claim it and sees it activated on the artefact screen.
#include "data/cfg/FaqiData.h"
#include "game/HostedNewcomer.h"
#include "game/fabao/FabaoCtrl.h"

namespace game {
namespace {

constexpr int kFabaoPlayMirror = 2;

class FabaoPlay : public HostedNewcomer {};

TEST_F(FabaoPlay, AVeteranClaimsTheMirrorWhoseLevelItHasPassedAndTheScreenShowsItActivated) {
    ASSERT_EQ(config::FaqiData.DATA2.at(kFabaoPlayMirror).name, "玄冰镜");
    tapFunction("fun_open_faqi");
    runUntil([] { return isOpen("FabaoUI"); });
    settle();
    tap("FabaoUI/list/1/Button");
    settle();
    EXPECT_TRUE(isShown("FabaoUI/notAct"));
    EXPECT_EQ(textOf("FabaoUI/actTxt"), "等级达到五转5级");
    ASSERT_TRUE(isShown("FabaoUI/actButton")) << "the screen offers the claim of an artefact not activated";

    tap("FabaoUI/actButton");
    runUntil([] { return isOpen("FabaoActUI"); });
    ASSERT_TRUE(FabaoCtrl::instance->isAct(kFabaoPlayMirror));
    EXPECT_EQ(textOf("FabaoActUI/name"), "玄冰镜");
    tap("FabaoActUI/noDressButton");
    settle();

    // Behind it, the screen shows the artefact claimed: its feeding and wear controls, no longer the condition.
    EXPECT_FALSE(isShown("FabaoUI/notAct"));
    EXPECT_FALSE(isShown("FabaoUI/actTxt"));
    EXPECT_FALSE(isShown("FabaoUI/actButton"));
    EXPECT_TRUE(isShown("FabaoUI/stepSpr"));
    EXPECT_TRUE(isShown("FabaoUI/huanhuaBtn"));
}

TEST_F(FabaoPlay, AClaimWhoseConditionIsNotMetLeavesTheArtefactUnclaimed) {
    // The third artefact asks for ladder fights, which a new role has none of.
    const config::FaqiStar* first = config::FaqiData.findStar(3, 1, 0);
    ASSERT_TRUE(first && !first->condition.empty());
    ASSERT_EQ(first->condition.front().label, "ladder");
    tapFunction("fun_open_faqi");
    runUntil([] { return isOpen("FabaoUI"); });
    settle();
    tap("FabaoUI/list/2/Button");
    settle();
    tap("FabaoUI/actButton");
    settle();
    EXPECT_FALSE(FabaoCtrl::instance->isAct(3));
    EXPECT_TRUE(isShown("FabaoUI/actButton"));
    EXPECT_FALSE(isOpen("FabaoActUI"));
}

}  // namespace
}  // namespace game
