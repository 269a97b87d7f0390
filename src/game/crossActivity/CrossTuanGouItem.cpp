/*
 * Turns a group's configuration in `_param` and the event's stored state into a row, and sends the
 * purchase and the milestone claims. `draw` works everything out from these two sources, so
 * opening, `reset` and the update event all lead to it. Purchase and claim leave by the same
 * request and differ in the lib id. Milestones stand against the right end of the six slots, a
 * shift that `drawMilestones` and `getLibClick` must work out alike.
 */
#include "game/crossActivity/CrossTuanGouItem.h"

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "game/common/GameItem.h"
#include "game/crossActivity/CrossTuanGouTexts.h"
#include "game/crossActivity/TuanGouRules.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityTexts.h"
#include "game/operateActivity/ChargePageTexts.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperatePage.h"
#include "game/shop/ShopTexts.h"
#include "game/tools/Costs.h"
#include "util/layout/Placement.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr uint32_t kYuanbao = 1;
constexpr uint32_t kBoundYuanbao = 2;
// Has to equal what `TuanGouRules::discountOf` returns for a group without a discount, since the
// badge is hidden by comparing with it.
constexpr int64_t kNoDiscount = 10;
constexpr float kIconGap = 4;

// These are compared with the answers of `checkCrossTuanGouState`, so they cannot be renumbered
// here alone.
enum MilestoneState { kNotYet = 0, kClaimable = 1, kClaimed = 2 };

std::string slotName(std::string_view part, int slot) {
    return fmt::format("{}{}", part, slot);
}

ItemInfo infoOf(const proto::ActItem& item) {
    return ItemInfo(item.base_id, item.quantity, item.bind);
}

}  // namespace

void CrossTuanGouItem::init() {
    _uiPath = "src/data/ui/crossActivity/CrossTuanGouItem";
    on("getChargeGift", &CrossTuanGouItem::getChargeGift);
    on("getLibClick", &CrossTuanGouItem::getLibClick);
}

void CrossTuanGouItem::openViewCallBack() {
    // The event carries an activity id; news about another activity leaves this row as it is.
    listen(OperateActivityEvent::CROSS_TUANGOU_UPDATE, [this](uint32_t event) {
        if (event == _param.act_id) draw();
    });
    draw();
}

void CrossTuanGouItem::reset(TuanGouGroup group) {
    _param = std::move(group);
    draw();
}

// The span looks into `_param.gain` and holds only until the next `reset`. The minimum is needed
// because `first` must not be asked for more elements than there are.
std::span<const TuanGouGroup::Milestone> CrossTuanGouItem::shown() const {
    return std::span(_param.gain).first(std::min<size_t>(_param.gain.size(), TuanGouRules::kSlots));
}

void CrossTuanGouItem::draw() {
    const OperateActivityModel& events = OperateActivityCtrl::instance->model();
    GameItem& sold = nested<GameItem>("item");
    // A group without an item passes an empty value and, below, an empty name, so that a reused
    // row does not go on showing the item of its former group.
    sold.setData(_param.showGain ? std::optional(infoOf(*_param.showGain)) : std::nullopt);
    const config::ItemRow* row = _param.showGain ? config::ItemData.DATA1.find(_param.showGain->base_id) : nullptr;
    setText("nameText", row ? row->name : std::string());

    // A configured 0 comes back as 10 and hides the badge, while a 5 stays 5 and shows it.
    const int64_t discount = TuanGouRules::discountOf(_param.discount);
    setVisible("discountImg", discount != kNoDiscount);
    get<engine::TextAtlas>("discountNum").setString(fmt::format("{}", discount));

    const int64_t price = _param.loss ? _param.loss->quantity : 0;
    if (_param.loss && (_param.loss->base_id == kYuanbao || _param.loss->base_id == kBoundYuanbao)) {
        const std::string_view frame = _param.loss->base_id == kYuanbao ? "icon_sycee.png" : "bindWing.png";
        for (const std::string_view icon : {"fullIcon", "priceIcon"})
            image(icon).loadCSprite("res/newui/common.csprite", frame);
    }
    // A price of 50 at a discount of 5 gives a full price of 50 * 10 / 5 = 100.
    setText("fullPriceText", config::lang[ChargePageTexts::kListPrice] +
                                 fmt::format("{}", TuanGouRules::fullPrice(price, _param.discount)));
    setText("priceText", config::lang[ChargePageTexts::kSalePrice] + fmt::format("{}", price));
    util::placeAfter(node("fullIcon"), node("fullPriceText"), kIconGap);
    util::placeAfter(node("priceIcon"), node("priceText"), kIconGap);

    const int64_t buyers = events.getCrossTuanGouSrvData(_param.act_id, _param.type);
    setText("totalText", config::lang.format(CrossTuanGouTexts::kTotal, buyers));
    drawMilestones(buyers);
    button("buyBtn").setEnabled(!events.checkCrossTuanGouGetState(_param.act_id, _param.lib_id));
}

void CrossTuanGouItem::drawMilestones(int64_t buyers) {
    const OperateActivityModel& events = OperateActivityCtrl::instance->model();
    const std::span<const TuanGouGroup::Milestone> milestones = shown();
    const int n = static_cast<int>(milestones.size());
    // With four milestones this is 6 - 4 + 1 = 3: slots 1 and 2 are emptied and the first
    // milestone stands in slot 3. Without milestones it is 7, and all six slots are emptied.
    const int firstSlot = TuanGouRules::kSlots - n + 1;
    std::vector<int64_t> needs;
    for (int slot = 1; slot <= TuanGouRules::kSlots; ++slot) {
        GameItem& cell = nested<GameItem>(slotName("reward_", slot));
        engine::Node& touch = node(slotName("touch_", slot));
        if (slot < firstSlot) {
            cell.clearData();
            cell.root().setVisible(false);
            setText(slotName("count_", slot), "");
            setVisible(slotName("got_", slot), false);
            touch.setVisible(false);
            continue;
        }
        const TuanGouGroup::Milestone& milestone = milestones[static_cast<size_t>(slot - firstSlot)];
        // Collected in the order of the configuration. `barPercent` counts on the fewest buyers
        // coming first, so the configuration has to list them that way.
        needs.push_back(milestone.buyers);
        cell.root().setVisible(true);
        cell.setData(milestone.gain ? std::optional(infoOf(*milestone.gain)) : std::nullopt);
        setText(slotName("count_", slot), config::lang.format(OpenActivityTexts::kPlayersTab, milestone.buyers));
        const int state = events.checkCrossTuanGouState(_param.act_id, milestone.lib_id, _param.type, _param.lib_id);
        setVisible(slotName("got_", slot), state == kClaimed);
        touch.setVisible(state == kClaimable);
        util::Tools::addRedPoint(touch, state == kClaimable);
    }
    // With milestones at 10 and 50 and 30 buyers, the stops are 70 and 86: the fill is 70, plus 8
    // for the one reached, plus 20/40 of the remaining 8, which makes 82.
    get<engine::LoadingBar>("bar").setPercent(TuanGouRules::barPercent(buyers, needs));
}

// A group without a price, or with a price of 0, sends nothing. Only a price in `kYuanbao` goes
// through `spendUnboundGold` with its question; any other currency is sent straight away.
void CrossTuanGouItem::getChargeGift() {
    if (!_param.loss || _param.loss->quantity == 0) return;
    const int64_t price = _param.loss->quantity;
    if (_param.loss->base_id != kYuanbao) return sendBuy();
    util::Tools::spendUnboundGold(price, config::lang.format(ShopTexts::kFlashConfirm, price),
                                  guard([this] { sendBuy(); }));
}

// The guard is asked with the group's lib id here and with the milestone's in `getLibClick`, so
// one `_taps` serves both kinds of request.
void CrossTuanGouItem::sendBuy() {
    if (!_taps.pass(_param.lib_id)) return;
    OpenActivityCtrl::sendReceive(_param.lib_id, _param.act_id);
}

void CrossTuanGouItem::getLibClick(engine::Widget& sender) {
    const std::span<const TuanGouGroup::Milestone> milestones = shown();
    // Undoes the shift of `drawMilestones`, taking the tag as the slot number from 1. With four
    // milestones, tag 3 gives 3 - 2 - 1 = 0, the first milestone, and tag 1 gives -2, which the
    // next line turns away.
    const int index = sender.getTag() - (TuanGouRules::kSlots - static_cast<int>(milestones.size())) - 1;
    if (index < 0 || index >= static_cast<int>(milestones.size())) return;
    const uint32_t lib = milestones[static_cast<size_t>(index)].lib_id;
    if (!_taps.pass(lib)) return;
    OpenActivityCtrl::sendReceive(lib, _param.act_id);
}

}  // namespace game
