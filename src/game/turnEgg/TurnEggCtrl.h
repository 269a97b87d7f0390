// The smash-egg event: eggs smashed for a key item or gold, with milestones of smashes.
#pragma once

#include "data/proto/proto_308.h"
#include "game/base/BaseCtrl.h"

namespace game {

class TurnEggCtrl final : public BaseCtrl<TurnEggCtrl> {
public:
    /// Shows (or with `show` false closes) what a smash brought.
    void openSuccessView(bool show, const proto::U30819& result);
};

}  // namespace game
