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

template <class T>
void closeIfMade() {
    if (T* window = ladderCtrl().madeView<T>()) window->close();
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
    // A window never opened is not made for this.
    closeIfMade<LadderFabaoView>();
    closeIfMade<LadderBuffView>();
    closeIfMade<LadderRankView>();
    closeIfMade<LadderRewardView>();
}

}  // namespace game::ladder_windows
