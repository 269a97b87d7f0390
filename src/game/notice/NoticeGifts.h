// The notice controller's side for gifts: it hands each one to the panel for its type. Before play they only queue.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

struct Gift;
struct OpenedGift;

class NoticeGifts final : public Controller {
    void init() override;

    void showQueued();
    void onGift(const Gift& gift);
    void onOpened(const OpenedGift& opened);
};

}  // namespace game
