// The effects that drift between a map's backdrop and its ground. Each exists only while it is near the screen.
#pragma once

#include <map>

#include "data/cfg/MapMiddleData.h"
#include "engine/scene/Node.h"
#include "game/effect/EffectSlot.h"

namespace game {

class MiddleLayer final : public engine::Node {
public:
    /// Makes the map's objects that have come into range and removes those that have left it.
    void checkMapMidObj(int mapId, engine::Vec2 camPoint);
    void follow(engine::Vec2 camPoint);
    void cleanSceneEff();

private:
    struct Live {
        config::MiddleObject record;
        EffectSlot effect;
    };

    std::map<int, Live> _objList;
};

}  // namespace game
