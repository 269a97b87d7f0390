// Offers the gifts that come into the bag, one at a time, and shows what an opened one gave.
#pragma once

#include <deque>

#include "game/base/BaseView.h"
#include "game/notice/Gift.h"
#include "util/tools/Countdown.h"

namespace game {

struct ItemInfo;

/// Opened with a result, it shows that; without one, the next queued gift. Closing drops the queue.
class NoticeGiftOpenView final : public ViewWith<std::optional<config::Gains>> {
public:
    /// Of a stack that it knows already, only takes the new quantity.
    void addGift(const Gift& gift);
    bool hasGifts() const { return !_queue.empty(); }
    bool isOffering() const { return _offered.has_value(); }

    void showResult(const config::Gains& result);
    /// Drops the gift on offer; closes when no other is queued.
    void showNextGift();

private:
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

    std::deque<Gift> _queue;
    std::optional<Gift> _offered;
    util::Countdown _countdown{scope()};
};

}  // namespace game
