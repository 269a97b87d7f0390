// The panel in which the player types a barrage line. The line flies only when the server sends it back.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class ShowBarrageView final : public BaseView {
    void init() override;
    void openViewCallBack() override { _lastSendTime.reset(); }

    void onSendClick();
    /// When the cooldown allows a send, this starts the next one.
    bool checkTalkAble();

    std::optional<int64_t> _lastSendTime;
};

}  // namespace game
