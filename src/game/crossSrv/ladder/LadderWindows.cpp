#include "game/crossSrv/ladder/LadderWindows.h"

#include "engine/base/Log.h"

namespace game::ladder_windows {

void openBuff() {
    notBuilt("ladder_windows::openBuff");
}

void openFabao() {
    notBuilt("ladder_windows::openFabao");
}

void openRank(int) {
    notBuilt("ladder_windows::openRank");
}

void openReward() {
    notBuilt("ladder_windows::openReward");
}

bool isRankOpen() {
    return false;
}

void refreshReward() {}

void closeAll() {}

}  // namespace game::ladder_windows
