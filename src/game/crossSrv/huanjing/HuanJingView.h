// The cross-server illusion realm's lobby, tab "HuanJing", which the cross-server controller hands to the boss
// window. Its floors lie four to six steps from the role's own, and its data and requests go through the boss
// controller.
#pragma once

#include "game/boss/miJing/RealmBossView.h"

namespace game {

class HuanJingView final : public RealmBossView {
public:
    HuanJingView() : RealmBossView(Realms::kHuanjing) {}
};

}  // namespace game
