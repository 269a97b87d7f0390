// The demon realm's lobby, tab "MoJing" of the boss window: the realm lobby without tokens, whose challenge is only
// for a role with the privilege card.
#pragma once

#include "game/boss/miJing/RealmBossView.h"

namespace game {

class MojingView final : public RealmBossView {
public:
    MojingView() : RealmBossView(Realms::kMojing) {}
};

}  // namespace game
