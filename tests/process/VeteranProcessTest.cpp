#include <chrono>

#include "game/achievement/AchievementCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/main/MainView.h"
#include "game/scene/livething/MainRole.h"
#include "support/LiveScenario.h"

namespace game {
namespace {

class ProcessVeteran : public support::LiveScenario {
protected:
    ProcessVeteran() : LiveScenario({"--veteran"}) {}

    void settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        runUntil([&] { return std::chrono::steady_clock::now() > until; });
    }
};

TEST_F(ProcessVeteran, ANewRoleStartsFarInWithTheHudFull) {
    playAsNewcomer();
    finishLoading();
    EXPECT_GT(MainRole::instance->getVo().role_lev, 500);
    EXPECT_GT(MainRole::instance->getVo().assets_gold, 0);

    // The tasks that unlock the later functions are done, so the rows fill without waiting for the player.
    const auto shown = [] {
        return std::ranges::count_if(FuncOpenConfig::entries(), [](const FuncOpenEntry& entry) {
            const engine::Node* button = FuncOpenConfig::findButton(entry.atom);
            return button && button->isVisibleInTree();
        });
    };
    runUntil([&] { return shown() >= 20; });
    settle();
    // The achievements that so high a level reaches pop up over the rows.
    AchievementCtrl::instance->getAchieveMentClose();
    shot("veteranHud");
    MainView::instance->basicOpenButtonOnClick();
    settle();
    shot("veteranMenu");
}

}  // namespace
}  // namespace game
