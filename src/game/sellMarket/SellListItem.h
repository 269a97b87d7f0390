// One of the player's own listings: the item and its prices, the time until it comes off sale, a withdraw button
// that asks first, and a button that shouts the listing at most every five minutes, or relists it once it has run out.
#pragma once

#include "data/proto/proto_113.h"
#include "game/base/ItemTemplate.h"
#include "util/tools/Cooldown.h"

namespace game {

class SellListItem final : public ItemOf<proto::MarketListing> {
public:
    /// A shout may follow only once more than this has passed.
    static constexpr int64_t kFlushCd = 300;

    void noticeClick();
    void outSellClick();

private:
    void init() override;
    void onFlush() override;

    void updateOutTimeState();
    void showExpired();
    void updateNoticeBtnState();
    void sendOutSell() const;
    bool isOnSale() const;

    util::Countdown _remain{scope()};
    util::Countdown _noticeCd{scope()};
};

}  // namespace game
