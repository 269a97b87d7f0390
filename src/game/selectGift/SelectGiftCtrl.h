// The window in which the player takes one reward of a choose-one gift, and the choice sent to the server.
#pragma once

#include "data/proto/proto_160.h"
#include "game/base/BaseCtrl.h"
#include "util/tools/TapGuard.h"

namespace game {

class SelectGiftCtrl final : public BaseCtrl<SelectGiftCtrl> {
public:
    /// How long a choice waits for its answer before another may be sent, in seconds of frame time: long enough for
    /// any answer, short enough that a choice the server refused can be made again.
    static constexpr double kAnswerSeconds = 5;

    /// Shows the rewards of the gift of that base id, closing the window first if it shows another.
    void openView(int baseId);
    void closeView();
    /// Takes the reward at `index` (from 1) of the gift with that bag id. While an earlier choice waits for its
    /// answer this sends nothing, so that a second tap does not open a second gift.
    void reqUse(uint32_t bagId, int index);

private:
    void init() override;
    void on16021(const proto::U16021& done);

    util::TapGuard _choice{kAnswerSeconds};
};

}  // namespace game
