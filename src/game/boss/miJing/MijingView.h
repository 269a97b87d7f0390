// The secret realm's lobby, tab "MiJing" of the boss window.
#pragma once

#include "game/boss/miJing/RealmBossView.h"

namespace game {

class MijingView final : public RealmBossView {
public:
    MijingView() : RealmBossView(Realms::kMijing) {}
};

}  // namespace game
