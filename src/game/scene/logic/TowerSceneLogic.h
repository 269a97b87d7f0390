// The two towers, where automatic battle starts on arrival and again whenever the role has stood idle for a while.
#pragma once

#include "game/scene/SceneConst.h"
#include "game/scene/logic/CommonSceneLogic.h"

namespace game {

class TowerSceneLogic : public CommonSceneLogic {
    void enter(int mapId, int preMapId) override;
    void leave() override;
    virtual void openPanel();
    virtual void closePanel();
    void roleStatusChange(LtStateType state);
    void onStoodIdle() { doHang(); }
};

/// The tower across servers.
class AsuraSceneLogic final : public TowerSceneLogic {
    void openPanel() override;
    void closePanel() override;
};

}  // namespace game
