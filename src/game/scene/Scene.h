// The node that holds the world: the ground, the figures between two layers of effects, and the floating numbers on
// top. While a scene is started it runs the world's frame.
#pragma once

#include <map>
#include <span>

#include "data/cfg/MapData.h"
#include "engine/scene/Node.h"
#include "game/effect/EffectSlot.h"
#include "game/scene/LoadList.h"
#include "sys/FrameRunner.h"
#include "sys/Scope.h"

namespace game {

class BaseSceneLogic;
class LivethingObj;
class Map;

class Scene final : public engine::Node, public sys::Looper {
public:
    Scene();
    ~Scene() override;

    /// Returns the sheets to wait for. Throws when the map has no row.
    LoadList loadScene(int mapId, engine::Vec2 pos);
    /// Needs the player's figure.
    void start();
    void stop() { _running.end(); }
    /// Ends everything that belongs to the map.
    void leaveScene();
    void clean();

    engine::Node& getDownEffLayer() const { return _downEff; }
    engine::Node& getUpEffLayer() const { return _upEff; }
    engine::Node& getBloodLayer() const { return _bloodLayer; }

    /// The effects of jump links come back at the next check of the view.
    void removeAllSceneEff() { _sceneEffList.clear(); }
    /// Moves the selection ring under `obj`; null takes it away.
    void setSelectedObj(LivethingObj* obj);

private:
    /// The rows of scenery and of jump links are numbered apart.
    enum class EffSource { SCENERY, JUMP_LINK };
    using EffKey = std::pair<EffSource, int>;

    void loop(float dt, double ct) override;
    void checkSceneEff(const engine::Rect& view);
    void checkJumpPointEff(const engine::Rect& view);
    void addSceneEff(EffKey key, int effId, engine::Vec2 pos);
    void removeSceneEff(EffKey key) { _sceneEffList.erase(key); }
    void updateSelectEffPos();

    Map& _map;
    engine::Node& _downEff;
    engine::Node& _objLayer;
    engine::Node& _upEff;
    engine::Node& _bloodLayer;

    unsigned _stepTimes = 0;
    std::span<const config::SceneEffect> _sceneEffCfg;
    std::vector<config::JumpLink> _jumpEffCfg;
    std::map<EffKey, EffectSlot> _sceneEffList;
    engine::Owned<BaseSceneLogic> _sceneLogic;
    engine::Handle<LivethingObj> _curSelectTar;
    EffectSlot _selectEff;
    sys::Scope _running;
};

}  // namespace game
