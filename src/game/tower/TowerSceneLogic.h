// The two towers, where automatic battle starts on arrival and again whenever the role has stood idle for a while.
#pragma once

#include "game/scene/SceneConst.h"
#include "game/scene/logic/CommonSceneLogic.h"

namespace game {

/// The tower across servers derives from it for a panel of its own.
class TowerSceneLogic : public CommonSceneLogic {
    void enter(int mapId, int preMapId) override;
    void leave() override;
    virtual void openPanel();
    virtual void closePanel();
    void roleStatusChange(LtStateType state);
    void onStoodIdle() { doHang(); }
};

}  // namespace game
