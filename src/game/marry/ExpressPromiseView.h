// A proposal to the player, opened from the main screen's proposal button: who proposes, at which grade and who pays,
// and the answer. It shows the proposal held when it opened; answering clears the model's one proposal slot.
#pragma once

#include <optional>

#include "data/proto/proto_309.h"
#include "game/base/BaseView.h"

namespace game {

class ExpressPromiseView final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override { _proposal.reset(); }

    void drawCostLine(const proto::U30911& proposal);
    void answer(int result);

    std::optional<proto::U30911> _proposal;
};

}  // namespace game
