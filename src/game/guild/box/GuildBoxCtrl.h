// The guild's treasure boxes.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class GuildBoxCtrl final : public BaseCtrl<GuildBoxCtrl> {
public:
    void cleanSceneView();
    /// In the guild's map, walks to the box and fights; elsewhere asks to enter the guild's map.
    void enterSceneMap(int x, int y);
};

}  // namespace game
