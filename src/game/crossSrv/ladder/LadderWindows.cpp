#include "game/crossSrv/ladder/LadderWindows.h"

#include "game/crossSrv/ladder/LadderBuffView.h"
#include "game/crossSrv/ladder/LadderCtrl.h"
#include "game/crossSrv/ladder/LadderFabaoView.h"
#include "game/crossSrv/ladder/LadderRankView.h"
#include "game/crossSrv/ladder/LadderRewardView.h"

namespace game::ladder_windows {
namespace {

LadderCtrl& ladderCtrl() {
    return *LadderCtrl::instance;
}

}  // namespace

void openFabao() {
    ladderCtrl().view<LadderFabaoView>().open();
}

void openBuff() {
    ladderCtrl().view<LadderBuffView>().open();
}

void openRank(int mode) {
    auto& window = ladderCtrl().view<LadderRankView>();
    if (window.isOpen()) return window.setData(mode);
    window.open(mode);
}

void openReward() {
    ladderCtrl().view<LadderRewardView>().open();
}

void refreshReward() {
    if (auto* window = ladderCtrl().shown<LadderRewardView>()) window->setRewardStatus();
}

bool isRankOpen() {
    return ladderCtrl().shown<LadderRankView>() != nullptr;
}

void closeAll() {
    ladderCtrl().view<LadderFabaoView>().close();
    ladderCtrl().view<LadderBuffView>().close();
    ladderCtrl().view<LadderRankView>().close();
    ladderCtrl().view<LadderRewardView>().close();
}

}  // namespace game::ladder_windows
