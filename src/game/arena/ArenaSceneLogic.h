// The arena, whose fight plays in a view of its own.
#pragma once

#include "game/scene/logic/BaseSceneLogic.h"

namespace game {

class ArenaSceneLogic final : public BaseSceneLogic {
    void enter(int mapId, int preMapId) override;
    void leave() override;
};

}  // namespace game
