// Locks the screen when the player has not touched it for the configured time during play. It watches every touch
// through a transparent layer that lets each pass, and checks once a second until the limit is reached; the next
// touch watches again. Nothing in the game makes it at present, so no idle lock happens.
#pragma once

#include <cstdint>

#include "engine/scene/Node.h"
#include "game/base/BaseCtrl.h"

namespace game {

class CtrCheckCtrl final : public BaseCtrl<CtrCheckCtrl> {
public:
    void init() override;

private:
    void clean() override;
    void onTouched();
    void startWatch();
    void check();

    engine::Handle<engine::Node> _panel;
    int64_t _lastTouch = 0;  ///< Server clock, seconds.
    int64_t _limit = 0;      ///< Seconds, read when the watch starts.
    sys::TimerId _timer = 0;
};

}  // namespace game
