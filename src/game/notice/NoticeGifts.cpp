/*
 * Sorts incoming gifts by type into the queues that NoticeCtrl holds, and opens the panels for
 * them. A gift passes the checks in onGift before it is queued; showQueued then opens the panels,
 * at once during play or else when the main screen opens. What came out of an opened gift arrives
 * through onOpened, which passes on the result or asks for the next offer.
 */
#include "game/notice/NoticeGifts.h"

#include "data/cfg/ItemData.h"
#include "game/GameEvent.h"
#include "game/bag/BagEvent.h"
#include "game/base/GameState.h"
#include "game/base/NoticeEvent.h"
#include "game/notice/NoticeCtrl.h"
#include "game/notice/NoticeGiftOpenView.h"
#include "game/notice/NoticeGiftPreviewView.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

/// Whether using it opens it, with nothing to pay or to choose.
bool opensAtOnce(GiftType type) {
    return type == GiftType::Fixed || type == GiftType::Random;
}

}  // namespace

void NoticeGifts::init() {
    listen(NoticeEvent::ADD_GIFT_BAG_PANEL_NOTICE, &NoticeGifts::onGift);
    listen(NoticeEvent::ADD_GIFT_OPEN_PANEL_NOTICE, &NoticeGifts::onOpened);
    listen(GameEvent::MAIN_UI_IS_OPEN, &NoticeGifts::showQueued);
    listen(BagEvent::CLICK_SORT_BTN, [this] {
        if (NoticeGiftOpenView* open = shown<NoticeGiftOpenView>()) open->clean();
    });
}

void NoticeGifts::showQueued() {
    const GiftQueues& queued = NoticeCtrl::instance->gifts();
    NoticeGiftOpenView& opening = view<NoticeGiftOpenView>();
    // Only a closed panel is opened here; for one already open, onGift announces the new gift by
    // GIFT_OFFER_CHANGE.
    if (!queued.opening.waiting.empty() && opening.isClose()) opening.open();
    if (!queued.previews.empty()) view<NoticeGiftPreviewView>().open();
}

void NoticeGifts::onGift(const Gift& gift) {
    const auto* item = config::ItemData.DATA1.find(gift.base_id);
    if (!item || !NoticeCtrl::instance->isMsgVisible() || !MainRoleVo::instance) return;
    // For an item of level 50, a role at 49 stops here and one at 50 goes on. The gift is dropped,
    // not kept until the level is reached.
    if (MainRoleVo::instance->role_lev < item->lev) return;

    const auto type = static_cast<GiftType>(item->type);
    const bool isPlaying = GameState::instance->isIn(GameState::State::PLAY);
    GiftQueues& queued = NoticeCtrl::instance->gifts();
    if (opensAtOnce(type) || type == GiftType::ChooseOne) {
        if (queued.opening.add(gift)) sys::fire(NoticeEvent::GIFT_OFFER_CHANGE);
    } else if (type == GiftType::Costly || !isPlaying) {
        // Costly gifts come here at any time, the remaining types only before play; during play
        // those are not queued.
        queued.addPreview(gift);
    }
    if (isPlaying) showQueued();
}

void NoticeGifts::onOpened(const OpenedGift& opened) {
    const auto* item = config::ItemData.DATA1.find(opened.gid);
    if (!item || !NoticeCtrl::instance->isMsgVisible() || !opensAtOnce(static_cast<GiftType>(item->type))) return;

    const bool showsResult = item->show_notice == 1;
    NoticeGiftOpenView& opening = view<NoticeGiftOpenView>();
    // A closed panel takes the result as an argument of open, an open one as an event.
    if (!opening.isOpen()) {
        opening.open(showsResult ? std::optional(opened.items) : std::nullopt);
    } else if (showsResult) {
        sys::fire(NoticeEvent::GIFT_OPEN_RESULT, opened.items);
    } else if (!NoticeCtrl::instance->gifts().opening.offered) {  // else the panel has moved on already
        sys::fire(NoticeEvent::GIFT_OFFER_NEXT);
    }
}

}  // namespace game
