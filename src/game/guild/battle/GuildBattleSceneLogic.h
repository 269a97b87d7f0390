// The guild battle, where automatic battle starts on arrival.
#pragma once

#include "game/scene/logic/CommonSceneLogic.h"

namespace game {

class GuildBattleSceneLogic final : public CommonSceneLogic {
    void enter(int mapId, int preMapId) override;
    void leave() override;
    void onEnterScene();
};

}  // namespace game
