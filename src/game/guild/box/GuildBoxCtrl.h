// The guild's treasure boxes.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class GuildBoxCtrl final : public BaseCtrl<GuildBoxCtrl> {
public:
    void cleanSceneView();
};

}  // namespace game
