// Offers the gifts that come into the bag, one at a time, and shows what an opened one gave.
#pragma once

#include "game/notice/Gift.h"

namespace game {

class NoticeGiftOpenView {
public:
    /// With a result, shows that; without one, the next queued gift, or closes when there is none.
    void open(std::optional<config::Gains> result = {});
    bool isOpen() const;
    /// Closes it and drops the queue.
    void clean();

    void addGift(const Gift& gift);
    void showResult(const config::Gains& result);
    void showNextGift();
};

}  // namespace game
