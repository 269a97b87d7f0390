// Offers the gifts that come into the bag, one at a time, and shows what an opened one gave.
#pragma once

#include "game/base/BaseView.h"
#include "game/notice/GiftQueues.h"
#include "util/tools/Countdown.h"

namespace game {

struct ItemInfo;

/// Opened with a result, it shows that; without one, the next queued gift. Closing drops the queue.
class NoticeGiftOpenView final : public ViewWith<std::optional<config::Gains>> {
public:
    NoticeGiftOpenView();

private:
    void showResult(const config::Gains& result);
    /// Drops the gift on offer; closes when no other is queued.
    void showNextGift();
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void onRemoveItem(const ItemInfo& item);
    void withdrawOffer();

    /// From 1 to the quantity, whatever has been typed.
    int64_t getCount() const;
    void setCount(int64_t count) { setText("inputText", std::to_string(count)); }
    void subButtonTouch(engine::Widget& sender, engine::TouchPhase phase);
    void addButtonTouch(engine::Widget& sender, engine::TouchPhase phase);
    void maxButtonOnClick(engine::Widget& sender);
    void useGift();

    GiftOffers& _gifts;
    util::Countdown _countdown{scope()};
};

}  // namespace game
