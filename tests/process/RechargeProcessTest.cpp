#include "engine/ui/ScrollView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/LiveScenario.h"

namespace game {
namespace {

/// A build without a channel's kit, as `./play` starts it: the server credits a tier at the game master's command.
class ProcessRecharge : public support::LiveScenario {
protected:
    ProcessRecharge() : LiveScenario({"--gm"}) {}
};

TEST_F(ProcessRecharge, ATierBoughtOnTheRechargeScreenCreditsItsGoldAndTheVipLine) {
    playAsNewcomer();
    finishLoading();
    clearTheScreen();
    tap("fun_open_charge");
    auto& tiers = find<engine::ScrollView>("ChargeUI/scrollList").getContainer();
    runUntil([&] { return tiers.getChildren().size() == 8; });
    const int64_t gold = MainRoleVo::instance->assets_gold;

    tap(*tiers.getChildren().at(1)->findChild("Image_1"));
    runUntil([&] { return MainRoleVo::instance->assets_gold == gold + 300; });
    runUntil([&] { return textOf("ChargeUI/textProgress") == "300/1000"; });
    runUntil([&] { return !tiers.getChildren().at(1)->findChild("Image_8")->isVisible(); });
}

}  // namespace
}  // namespace game
