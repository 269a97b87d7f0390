/*
 * Opens, closes and queries the lobby's windows through the ladder controller, which holds them.
 * Opening goes through `view`, which makes a window when needed, while closing goes through
 * `madeView`, which may give null.
 */
#include "game/crossSrv/ladder/LadderWindows.h"

#include "game/crossSrv/ladder/LadderBuffView.h"
#include "game/crossSrv/ladder/LadderCtrl.h"
#include "game/crossSrv/ladder/LadderFabaoView.h"
#include "game/crossSrv/ladder/LadderRankView.h"
#include "game/crossSrv/ladder/LadderRewardView.h"

namespace game::ladder_windows {
namespace {

LadderCtrl& ladderWindowsLadderCtrl() {
    return *LadderCtrl::instance;
}

template <class T>
void closeIfMade() {
    if (T* window = ladderWindowsLadderCtrl().madeView<T>()) window->close();
}

}  // namespace

void openFabao() {
    ladderWindowsLadderCtrl().view<LadderFabaoView>().open();
}

void openBuff() {
    ladderWindowsLadderCtrl().view<LadderBuffView>().open();
}

// An open window gets the mode through setData and changes its ranking in place; otherwise the
// mode travels as the opening parameter.
void openRank(int mode) {
    auto& window = ladderWindowsLadderCtrl().view<LadderRankView>();
    if (window.isOpen()) return window.setData(mode);
    window.open(mode);
}

void openReward() {
    ladderWindowsLadderCtrl().view<LadderRewardView>().open();
}

// LadderView::setRankData asks this before it redraws its own rows.
bool isRankOpen() {
    return ladderWindowsLadderCtrl().shown<LadderRankView>() != nullptr;
}

void closeAll() {
    // A window never opened is not made for this.
    closeIfMade<LadderFabaoView>();
    closeIfMade<LadderBuffView>();
    closeIfMade<LadderRankView>();
    closeIfMade<LadderRewardView>();
}

}  // namespace game::ladder_windows
