/*
 * Walks through the queue of offered gifts: one is shown, the player picks a number and uses it,
 * and the next follows. After a use that reports its gains, the panel is cleared and waits for the
 * result event, with a timer as the way out if none comes. The result then stays up for a
 * countdown. Closing the frame, a removed stack, the timer and the countdown all lead to the same
 * step to the next gift, which closes the view when the queue is empty. The queue belongs to the
 * notice controller.
 */
#include "game/notice/NoticeGiftOpenView.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/BagEvent.h"
#include "game/base/NoticeEvent.h"
#include "game/base/Notices.h"
#include "game/common/GameItem.h"
#include "game/notice/GiftOpening.h"
#include "game/notice/NoticeCtrl.h"
#include "game/notice/NoticeHooks.h"
#include "game/notice/NoticeTexts.h"
#include "game/notice/WindowCover.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

constexpr int kResultSeconds = 15;
/// The server does not answer a use that it refuses.
constexpr double kResultWaitMs = 3000;
constexpr float kCellY = 20;

}  // namespace

// The view works on the controller's own queue through a reference, so the controller must exist
// before the view is made and must outlive it.
NoticeGiftOpenView::NoticeGiftOpenView() : _gifts(NoticeCtrl::instance->gifts().opening) {}

void NoticeGiftOpenView::init() {
    _uiPath = "src/data/ui/notice/NoticeGiftOpenUI";
    setLayer(sys::Layer::NOTICE);
    setNeedPlaySoundEffect(false);
    on("subButtonTouch", &NoticeGiftOpenView::subButtonTouch);
    on("addButtonTouch", &NoticeGiftOpenView::addButtonTouch);
    on("maxButtonOnClick", &NoticeGiftOpenView::maxButtonOnClick);
    on("useGift", &NoticeGiftOpenView::useGift);
    // Closing the frame passes over this gift only; the view itself closes once no other waits.
    on("closeFrame", &NoticeGiftOpenView::showNextGift);
    on("showNextGift", &NoticeGiftOpenView::showNextGift);
}

void NoticeGiftOpenView::openViewCallBack() {
    listen(BagEvent::REMOVE_ITEM, &NoticeGiftOpenView::onRemoveItem);
    listen(NoticeEvent::GIFT_OFFER_CHANGE, [this] {
        // A new quantity also replaces the number the player has typed.
        if (_gifts.offered) setCount(_gifts.offered->quantity);
    });
    listen(NoticeEvent::GIFT_OPEN_RESULT, &NoticeGiftOpenView::showResult);
    listen(NoticeEvent::GIFT_OFFER_NEXT, &NoticeGiftOpenView::showNextGift);
    hideWhileResultShows(*this);
    // The offer stands where a window's buttons may be, as the board game's: it makes way while one would take a touch
    // there, unless the player asked for it (a use in the bag). The result of an opening answers the player's own tap
    // and stays.
    addFrame(1,
             [this] {
                 // As this repeats, it has the last word on the panel's visibility: showing the
                 // panel elsewhere holds only until the next run, and with no gift on offer it
                 // stays hidden.
                 setVisible("usePanel",
                            _gifts.offered && (_gifts.offered->asked || !wouldCoverAWindow(node("usePanel"))));
             },
             {.loop = true});
    if (_param) return showResult(*_param);
    showNextGift();
}

void NoticeGiftOpenView::closeViewCallBack() {
    _gifts.clear();
}

void NoticeGiftOpenView::onRemoveItem(const ItemInfo& item) {
    // The queue is cleaned before the step to the next gift, which could otherwise offer the stack
    // that has just gone.
    std::erase_if(_gifts.waiting, [&](const Gift& gift) { return gift.id == item.id; });
    if (_gifts.offered && _gifts.offered->id == item.id) showNextGift();
}

void NoticeGiftOpenView::withdrawOffer() {
    _gifts.offered.reset();
    // The countdown and the wait timer both end in showNextGift. If either were left running, it
    // would later skip a gift that the player is still looking at.
    _countdown.stop();
    removeTimer(&NoticeGiftOpenView::showNextGift);
    setVisible("usePanel", false);
    setVisible("useResult", false);
}

void NoticeGiftOpenView::showNextGift() {
    withdrawOffer();
    // Gifts without an item row are dropped first, so the row lookups for the offered gift, here
    // and in useGift, find one.
    std::erase_if(_gifts.waiting, [](const Gift& gift) { return !config::ItemData.DATA1.contains(gift.base_id); });
    if (_gifts.waiting.empty()) return close();

    _gifts.offered = _gifts.waiting.front();
    _gifts.waiting.pop_front();
    setVisible("usePanel", true);
    setCount(_gifts.offered->quantity);
    setText("itemName", config::ItemData.DATA1.at(_gifts.offered->base_id).name);
    nested<GameItem>("FileNode_2").setData(ItemInfo(_gifts.offered->base_id));
}

int64_t NoticeGiftOpenView::getCount() const {
    const std::string& typed = get<engine::TextField>("inputText").getString();
    const int64_t count = engine::parseNumber<int64_t>(engine::trim(typed)).value_or(1);
    // Needs a gift on offer, which the callers check first. With a quantity of 5, "3" gives 3, "0"
    // gives 1, "99" gives 5, and a text that is no number gives 1.
    return std::max<int64_t>(1, std::min(count, _gifts.offered.value().quantity));
}

void NoticeGiftOpenView::subButtonTouch(engine::Widget& sender, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::ENDED || !_gifts.offered) return;
    const int64_t count = getCount();
    if (count == 1) showNotice(NoticeTexts::kAtLeast, sender);
    // At 1 this writes 1 again, which also replaces an unreadable or too small input in the field.
    setCount(std::max<int64_t>(1, count - 1));
}

void NoticeGiftOpenView::addButtonTouch(engine::Widget& sender, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::ENDED || !_gifts.offered) return;
    if (getCount() >= _gifts.offered->quantity) return maxButtonOnClick(sender);
    setCount(getCount() + 1);
}

void NoticeGiftOpenView::maxButtonOnClick(engine::Widget& sender) {
    if (!_gifts.offered) return;
    showNotice(NoticeTexts::kAtMost, sender);
    setCount(_gifts.offered->quantity);
}

void NoticeGiftOpenView::useGift() {
    if (!_gifts.offered) return;
    const config::ItemRow& row = config::ItemData.DATA1.at(_gifts.offered->base_id);
    if (!checkGiftLevel(row)) return showNextGift();
    // Some gift types have an opener of their own. It takes over with the item's id, nothing is
    // used from the bag here, and the offer moves on.
    if (const auto open = NoticeHooks::giftOpenerOf(static_cast<GiftType>(row.type))) {
        open(row.base_id);
        return showNextGift();
    }

    // Sent while the offer still stands, since withdrawOffer below clears the id and quantity that
    // this call reads.
    BagCtrl::instance->useItem(_gifts.offered->id, row.base_id, getCount());
    if (row.show_notice == 0) return showNextGift();
    flyGiftCoins(row, node("FileNode_2"), node("openBag"));
    withdrawOffer();
    // Must come after withdrawOffer, which removes this same timer. When a result arrives in time,
    // showResult withdraws once more and so cancels the wait.
    addTimer(kResultWaitMs, &NoticeGiftOpenView::showNextGift);
}

void NoticeGiftOpenView::showResult(const config::Gains& result) {
    // The offer of another gift comes back afterwards: the player has not moved on from it.
    if (_gifts.offered) _gifts.waiting.push_front(*_gifts.offered);
    // An empty result has nothing to show, so the step goes straight on and brings back the gift
    // just put in front.
    if (result.empty()) return showNextGift();
    // Hides the result panel too, so it has to run before that panel is made visible. It also
    // stops the countdown of an earlier result.
    withdrawOffer();
    setVisible("useResult", true);
    showGiftItems(get<engine::ScrollView>("ItemList"), {result.begin(), result.end()}, kCellY);

    _countdown.fromSeconds(
        kResultSeconds,
        [this](int64_t left) { setText("timer", util::Tools::formatTime(left, util::Tools::TimeForm::Compact)); },
        [this] { showNextGift(); });
}

}  // namespace game
