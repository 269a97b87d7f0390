// The gifts that wait for the two gift panels. The notice controller keeps them, so that the gifts that come before
// play, or while a panel is closed, are offered when it opens; closing a panel drops its own.
#pragma once

#include <deque>
#include <optional>

#include "game/base/Gift.h"

namespace game {

/// The opening panel's: the gift on offer and those that wait after it.
struct GiftOffers {
    std::optional<Gift> offered;
    std::deque<Gift> waiting;

    /// Of a stack that it holds already, only takes the new quantity and the player's ask; of a new one, nothing
    /// while `kMaxWaitingGifts` wait. True when the gift on offer has changed.
    bool add(const Gift& gift);
    void clear() {
        offered.reset();
        waiting.clear();
    }
};

struct GiftQueues {
    GiftOffers opening;
    /// The preview panel's, for the gifts that cost something to open.
    std::deque<Gift> previews;

    void addPreview(const Gift& gift);
};

}  // namespace game
