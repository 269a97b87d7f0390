// The ranking of flowers given and received.
#pragma once

#include "game/activity/EventTerm.h"
#include "game/base/BaseCtrl.h"

namespace game {

class FlowerRankCtrl final : public BaseCtrl<FlowerRankCtrl> {
public:
    void openView();
    std::vector<EventTerm> getActData() const;
};

}  // namespace game
