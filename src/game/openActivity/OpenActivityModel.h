// Which opening events are running.
#pragma once

#include <optional>
#include <vector>

#include "data/cfg/Records.h"
#include "game/activity/EventTerm.h"

namespace game {

/// A row of a flash sale, for the day that the server has sent.
struct FlashSaleRow {
    int realid = 0;      ///< Sent to buy it.
    int base = 0;        ///< The event.
    int quick_type = 0;  ///< 0 for rows that quick purchase does not offer.
    config::Gains gain;  ///< The first is the goods.
    int sale_img = 0;
    config::Losses before_price;  ///< The first one's count is the former price.
    config::Losses loss;          ///< The first one's count is the sale price in gold.
    int state = 0;                ///< 2 once bought.
};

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
    /// The advancement line that today's advancement race features, or none while no race runs.
    std::optional<int> getAdvancedType() const;
    /// The advancement line whose items today's flash sale offers in quick purchase.
    std::optional<int> getFlashSaleType() const;
    std::vector<FlashSaleRow> getFSInfo(int activityId) const;
};

}  // namespace game
