// A row of the head panel's menu of PK modes.
#pragma once

#include "game/base/UITemplate.h"
#include "game/scene/SceneConst.h"

namespace game {

class BattleStateItem final : public UITemplate {
public:
    /// `callback` hears of each tap.
    void setData(PKModelType mode, std::function<void(PKModelType)> callback);
    PKModelType pkModel() const { return _mode; }

private:
    void init() override;

    PKModelType _mode = PKModelType::PEACE;
    std::function<void(PKModelType)> _callback;
};

}  // namespace game
