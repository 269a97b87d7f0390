/*
 * Shows the queued gifts one after another with their price and contents, and uses one when the
 * player agrees. The shown gift is taken off the controller's queue and kept as a copy, so the
 * price, the level check and the use all refer to that copy until the next one replaces it. With
 * the queue empty, the step to the next gift closes the view.
 */
#include "game/notice/NoticeGiftPreviewView.h"

#include "data/cfg/DropData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ScrollView.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Notices.h"
#include "game/common/GameItem.h"
#include "game/notice/GiftOpening.h"
#include "game/notice/NoticeCtrl.h"
#include "game/notice/NoticeHooks.h"
#include "game/notice/NoticeTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/ColorTools.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

constexpr float kNoticeGiftPreviewViewCellY = 7;
constexpr engine::Vec2 kTipOffset{10, 0};

// Only the first entry of the row's loss list counts as the price. Null means that no price is
// known: none is shown, and useGift asks for none.
const config::ItemAmount* findCost(const Gift& gift) {
    const auto* row = config::DropData.DATA4.find(gift.base_id);
    return row && !row->loss.empty() ? &row->loss.front() : nullptr;
}

std::string describe(const config::ItemAmount& cost) {
    const config::ItemRow& item = config::ItemData.DATA1.at(cost.base_id);
    return config::lang.format(NoticeTexts::kGiftCost,
                               fmt::format("<font fontSize=24 color='{}'>{}{}</font>",
                                           util::ColorTools::GetColorByQuantity(item.color), cost.num, item.name));
}

// Gold, bound gold and copper are counted on the main role; any other item is counted in the bag.
int64_t amountHeld(int baseId) {
    switch (baseId) {
        case config::kGoldId: return MainRoleVo::instance->assets_gold;
        case config::kBoundGoldId: return MainRoleVo::instance->assets_gold_bind;
        case config::kCopperId: return MainRoleVo::instance->assets_copper;
        default: return BagCtrl::instance->getItemNum(baseId);
    }
}

}  // namespace

NoticeGiftPreviewView::NoticeGiftPreviewView() : _queue(NoticeCtrl::instance->gifts().previews) {}

void NoticeGiftPreviewView::init() {
    _uiPath = "src/data/ui/notice/NoticeGiftPreviewUI";
    setLayer(sys::Layer::NOTICE);
    on("setGiftData", &NoticeGiftPreviewView::setGiftData);
    on("useGift", &NoticeGiftPreviewView::useGift);
}

void NoticeGiftPreviewView::openViewCallBack() {
    hideWhileResultShows(*this);
    setGiftData();
}

void NoticeGiftPreviewView::setGiftData() {
    // Removes gifts without an item row, since useGift looks the shown gift's row up without a
    // check.
    std::erase_if(_queue, [](const Gift& gift) { return !config::ItemData.DATA1.contains(gift.base_id); });
    if (_queue.empty()) return close();
    _shown = _queue.front();
    _queue.pop_front();

    // Takes away the last gift's price, so a gift without one leaves the place empty.
    node("textNode").removeAllChildren();
    if (const config::ItemAmount* cost = findCost(_shown)) {
        node("textNode").add<util::RichTextEx>(describe(*cost)).setAnchorPoint(engine::kAnchorCenter);
    }

    // A gift whose contents are not listed stands for them itself.
    std::vector<ItemInfo> items{ItemInfo(_shown.base_id)};
    if (const auto* row = config::DropData.DATA4.find(_shown.base_id)) items.assign(row->show.begin(), row->show.end());
    for (GameItem* cell : showGiftItems(get<engine::ScrollView>("itemList"), items, kNoticeGiftPreviewViewCellY))
        cell->setFixPos(kTipOffset);
}

void NoticeGiftPreviewView::useGift() {
    const config::ItemRow& row = config::ItemData.DATA1.at(_shown.base_id);
    // A level too low gives this gift up and moves on, whereas a price that cannot be paid leaves
    // it on show, so the player can try again.
    if (!checkGiftLevel(row)) return setGiftData();
    // Holding exactly the price is enough: for a price of 50, 50 passes and 49 is turned away.
    if (const config::ItemAmount* cost = findCost(_shown); cost && amountHeld(cost->base_id) < cost->num) {
        return showNotice(config::lang.format(NoticeTexts::kCannotPay, config::ItemData.DATA1.at(cost->base_id).name));
    }
    // Uses one gift of the stack, whatever its quantity.
    BagCtrl::instance->useItem(_shown.id, _shown.base_id, 1);
    flyGiftCoins(row, node("textNode"), node("openBag"));
    // The next gift comes up at once, without waiting for an answer. It replaces the copy, so it
    // must follow the use and the coins.
    setGiftData();
}

}  // namespace game
