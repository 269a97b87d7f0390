// Shows what a gift that costs something to open holds, and opens it.
#pragma once

#include <deque>

#include "game/base/BaseView.h"
#include "game/base/Gift.h"

namespace game {

/// Opens on the first queued gift. Closing drops the queue.
class NoticeGiftPreviewView final : public BaseView {
public:
    NoticeGiftPreviewView();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override { _queue.clear(); }

    /// Shows the next queued gift, or closes.
    void setGiftData();
    void useGift();

    std::deque<Gift>& _queue;  ///< The notice controller's.
    Gift _shown;
};

}  // namespace game
