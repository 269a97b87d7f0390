// A battle mode: its own panel takes the place of most of the HUD, and automatic battle survives a death.
#pragma once

#include "game/scene/logic/BaseSceneLogic.h"

namespace game {

class CommonSceneLogic : public BaseSceneLogic {
protected:
    void enter(int mapId, int preMapId) override;
    /// At a restart it runs after the controllers before that of the scene are gone.
    void leave() override;

    static void doHang();

private:
    void mainUIopen();
    void onReborn(bool wasHanging);
};

}  // namespace game
