// Shows what a gift that costs something to open holds, and opens it.
#pragma once

#include "game/notice/Gift.h"

namespace game {

class NoticeGiftPreviewView {
public:
    /// Shows the first queued gift, or closes when there is none.
    void open();
    void addGift(const Gift& gift);
};

}  // namespace game
