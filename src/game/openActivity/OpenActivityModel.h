// Which opening events are running.
#pragma once

#include <optional>

#include "game/activity/EventTerm.h"

namespace game {

class OpenActivityModel {
public:
    /// Whether the event is in the open list and has not ended.
    bool getActOpenState(int activityId) const;
    std::optional<EventTerm> getOpenAcTimeData(int activityId) const;
    bool isBuyAllOpenFirst() const;
    bool isBuyAllEveryFirst() const;
    bool checkOpenAcPanelRedPoint() const;
    bool checkPlanPop() const;
    bool checkEveryFirstChargeRedPoint() const;
    bool investPlanIsBuy() const;
};

}  // namespace game
