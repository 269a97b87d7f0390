#include "game/notice/NoticeGifts.h"

#include "data/cfg/ItemData.h"
#include "game/GameEvent.h"
#include "game/bag/BagEvent.h"
#include "game/gamestate/GameState.h"
#include "game/notice/NoticeCtrl.h"
#include "game/notice/NoticeEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

/// Whether using it opens it, with nothing to pay or to choose.
bool opensAtOnce(GiftType type) {
    return type == GiftType::Fixed || type == GiftType::Random;
}

}  // namespace

void NoticeGifts::init() {
    _giftOpenView = scope().own(create<NoticeGiftOpenView>());
    _giftPrevView = scope().own(create<NoticeGiftPreviewView>());
    listen(NoticeEvent::ADD_GIFT_BAG_PANEL_NOTICE, &NoticeGifts::onGift);
    listen(NoticeEvent::ADD_GIFT_OPEN_PANEL_NOTICE, &NoticeGifts::onOpened);
    listen(GameEvent::MAIN_UI_IS_OPEN, &NoticeGifts::showQueued);
    listen(BagEvent::CLICK_SORT_BTN, [this] {
        if (_giftOpenView->isOpen()) _giftOpenView->clean();
    });
}

void NoticeGifts::showQueued() {
    if (_giftOpenView->hasGifts() && _giftOpenView->isClose()) _giftOpenView->open();
    if (_giftPrevView->hasGifts()) _giftPrevView->open();
}

void NoticeGifts::onGift(const Gift& gift) {
    const auto* item = config::ItemData.DATA1.find(gift.base_id);
    if (!item || !NoticeCtrl::instance->isMsgVisible() || !MainRoleVo::instance) return;
    if (MainRoleVo::instance->role_lev < item->lev) return;

    const auto type = static_cast<GiftType>(item->type);
    const bool isPlaying = GameState::instance->isIn(GameState::State::PLAY);
    if (opensAtOnce(type) || type == GiftType::ChooseOne) {
        _giftOpenView->addGift(gift);
    } else if (type == GiftType::Costly || !isPlaying) {
        _giftPrevView->addGift(gift);
    }
    if (isPlaying) showQueued();
}

void NoticeGifts::onOpened(const OpenedGift& opened) {
    const auto* item = config::ItemData.DATA1.find(opened.gid);
    if (!item || !NoticeCtrl::instance->isMsgVisible() || !opensAtOnce(static_cast<GiftType>(item->type))) return;

    const bool showsResult = item->show_notice == 1;
    if (!_giftOpenView->isOpen()) {
        _giftOpenView->open(showsResult ? std::optional(opened.items) : std::nullopt);
    } else if (showsResult) {
        _giftOpenView->showResult(opened.items);
    } else if (!_giftOpenView->isOffering()) {  // else the panel has moved on already
        _giftOpenView->showNextGift();
    }
}

}  // namespace game
