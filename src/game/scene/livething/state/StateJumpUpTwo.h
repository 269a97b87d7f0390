// A second jump, begun in the air: it carries on from the height that the first has reached.
#pragma once

#include "game/scene/livething/state/StateJumpUp.h"

namespace game {

class StateJumpUpTwo final : public StateJumpUp {
public:
    using StateJumpUp::StateJumpUp;

private:
    std::string_view getSound() const override { return "jump2"; }
};

}  // namespace game
