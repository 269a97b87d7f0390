// Loads, starts and stops the scene that the player is in.
#pragma once

#include "engine/base/Geometry.h"
#include "game/base/BaseCtrl.h"
#include "game/login/LoadList.h"

namespace game {

class SceneCtl final : public BaseCtrl<SceneCtl> {
public:
    /// `pos` is where the role will stand, in map pixels. Returns the sheets to warm up.
    LoadList loadScene(int mapId, engine::Vec2 pos);
    void startScene();
    void stopScene();
    void setSceneShow(bool visible);
    void setLock(bool showLockView = true);
    void unLock();
    /// 0 while no scene is shown.
    int getSceneId() const;
    /// The scene shown before; 0 until one has been stopped.
    int getPerSceneId() const;
};

}  // namespace game
