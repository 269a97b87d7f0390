// The notice controller's side for gifts: it hands each one to the panel for its type. Before play they only queue.
#pragma once

#include "game/notice/NoticeGiftOpenView.h"
#include "game/notice/NoticeGiftPreviewView.h"
#include "sys/Module.h"

namespace game {

class NoticeGifts final : public sys::Module {
    void init() override;

    void showQueued();
    void onGift(const Gift& gift);
    void onOpened(const OpenedGift& opened);

    engine::Handle<NoticeGiftOpenView> _giftOpenView;
    engine::Handle<NoticeGiftPreviewView> _giftPrevView;
};

}  // namespace game
