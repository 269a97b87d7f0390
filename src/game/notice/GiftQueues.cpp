/*
 * Keeps at most one entry for each gift stack among the offers, matched by id, while previews are
 * simply appended up to the same limit.
 */
#include "game/notice/GiftQueues.h"

#include <algorithm>

#include "game/notice/GiftOpening.h"

namespace game {

bool GiftOffers::add(const Gift& gift) {
    if (offered && offered->id == gift.id) {
        offered->quantity = gift.quantity;
        // Once the player has asked for the stack, a later update without the ask does not take it
        // back.
        offered->asked = offered->asked || gift.asked;
        return true;
    }
    if (const auto queued = std::ranges::find(waiting, gift.id, &Gift::id); queued != waiting.end()) {
        queued->quantity = gift.quantity;
        queued->asked = queued->asked || gift.asked;
    } else if (waiting.size() < kMaxWaitingGifts) {
        waiting.push_back(gift);
    }
    return false;
}

void GiftQueues::addPreview(const Gift& gift) {
    if (previews.size() < kMaxWaitingGifts) previews.push_back(gift);
}

}  // namespace game
