// The tutorial's scripted fight: with the scene locked, the player walks up to a group of show monsters and strikes
// twice. However it ends, they all die and the tutorial goes on.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "game/operate/OperateSequence.h"

namespace game {

class LivethingObj;

class OperateKillShowMonster final : public OperateSequence {
public:
    /// The player walks to `fPos` and aims at `tPos`.
    OperateKillShowMonster(std::vector<engine::Handle<LivethingObj>> list, engine::Vec2 fPos, engine::Vec2 tPos)
        : _list(std::move(list)), _fPos(fPos), _tPos(tPos) {}

private:
    bool plan() override;
    void quit() override;

    std::vector<engine::Handle<LivethingObj>> _list;
    engine::Vec2 _fPos;
    engine::Vec2 _tPos;
};

}  // namespace game
