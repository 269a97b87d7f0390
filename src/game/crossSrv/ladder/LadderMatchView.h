// The matching pop-up: over a dimmed screen while the player waits in the ladder's match queue, the scene locked, it
// counts the seconds down and leaves the queue on cancel or when the time is up.
#pragma once

#include "game/base/BaseView.h"
#include "util/tools/Countdown.h"

namespace game {

class LadderMatchView final : public BaseView {
public:
    void onCancel();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void timeOut();

    util::Countdown _countdown{scope()};
};

}  // namespace game
