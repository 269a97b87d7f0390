// The operations that ask for one thing.
#pragma once

#include <functional>

#include "data/map/MapConfig.h"
#include "game/operate/Operate.h"

namespace game {

class OperateCallBack final : public Operate {
public:
    explicit OperateCallBack(std::function<void()> callback) : _callback(std::move(callback)) {}

private:
    bool start() override;

    std::function<void()> _callback;
};

class OperateStand final : public Operate {
    bool start() override;
};

/// Crosses a jump link. A jump that the figure refuses is done at once.
class OperateJump final : public Operate {
public:
    OperateJump(engine::Vec2 targetPos, config::LinkType action) : _targetPos(targetPos), _action(action) {}

private:
    bool start() override;
    Progress update(float dt) override;

    engine::Vec2 _targetPos;
    config::LinkType _action;
};

}  // namespace game
