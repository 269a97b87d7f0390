/*
 * Draws one gift bag and starts its purchase. reset fills the row from the OperateRow: claim
 * state, rewards, the two prices with the stroke fitted to the text, and the purchases left. A
 * touch on the button leads to getChargeGift, which reads the sale price from the same row and
 * leaves it to spendUnboundGold whether the purchase request is sent.
 */
#include "game/operateActivity/TimedBagItem.h"

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/common/ClaimRow.h"
#include "game/common/RewardCells.h"
#include "game/operateActivity/ChargePageTexts.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperatePage.h"
#include "game/tools/Costs.h"

namespace game {
namespace {

constexpr std::string_view kSaleTagSheet = "res/newui/item.csprite";
constexpr std::string_view kReminderKey = "timedBag";
/// The stroke reaches this far past the list price's text, half on each side.
constexpr float kStrokeOverhang = 20;

/// The first entry's count, which alone is a price.
std::optional<int64_t> priceOf(const std::vector<proto::ActItem>& prices) {
    // An empty list is kept apart from a price of 0, which is still a price.
    if (prices.empty()) return std::nullopt;
    return prices.front().quantity;
}

}  // namespace

void TimedBagItem::init() {
    _uiPath = "src/data/ui/operateActivity/OperateTimedBagItem";
    on("getChargeGift", &TimedBagItem::getChargeGift);
}

void TimedBagItem::reset(OperateRow row) {
    _param = std::move(row);
    const OperateRow& bag = _param;
    image("Image_2").loadCSprite(kSaleTagSheet, fmt::format("sale_tag_{}.png", bag.sale_img));
    // The button stays enabled whatever the gold: the check runs on a touch.
    showClaimState(
        *this, claimStateOf(bag.his, bag.canGet),
        {.button = "getChargeBtn", .stamp = "gotImg", .locked = ClaimRowParts::Locked::Usable, .dot = false});
    setText("Text_2", bag.desc);
    showItemCells(*this, itemsOf(bag.gain), {.keepPlaces = true, .fullSizeCounts = true});

    // Both prices are named by the list price's currency. Without it, or without a price, the bag shows no prices.
    const config::ItemRow* currency =
        bag.before_price.empty() ? nullptr : config::ItemData.DATA1.find(bag.before_price.front().base_id);
    const std::optional<int64_t> listPrice = priceOf(bag.before_price);
    const std::optional<int64_t> salePrice = priceOf(bag.loss);
    // listPrice needs no check of its own before it is dereferenced below: a currency is found
    // only through the first entry of before_price, so it has a value whenever `priced` holds.
    const bool priced = currency && salePrice;
    for (const char* name : {"Text_1", "Image_42", "Text_23"}) setVisible(name, priced);
    if (priced) {
        engine::Text& former = text("Text_1");
        former.setString(fmt::format("{}{}{}", config::lang[ChargePageTexts::kListPrice], *listPrice, currency->name));
        // The stroke is fitted after setString because its width follows the text. For a text 100
        // wide at x 50 it becomes 120 wide and is placed at x 40.
        engine::ImageView& stroke = image("Image_42");
        stroke.setContentSize({former.getContentSize().width + kStrokeOverhang, stroke.getContentSize().height});
        stroke.setPositionX(former.getPosition().x - kStrokeOverhang / 2);
        setText("Text_23",
                fmt::format("{}{}{}", config::lang[ChargePageTexts::kSalePrice], *salePrice, currency->name));
    }

    const std::optional<int64_t> limit = bag.valueNumber();
    // A missing limit and a limit of 0 are treated alike: no count is shown.
    const bool limited = limit.value_or(0) != 0;
    setVisible("Text_6", limited && !bag.his);
    if (limited) {
        // Without `num` the whole limit counts as left, so a limit of 5 reads 5/5.
        setText("Text_6", fmt::format("{}{}/{}", config::lang[ChargePageTexts::kPurchasesLeft],
                                      bag.num.value_or(*limit), *limit));
    }
}

void TimedBagItem::getChargeGift() {
    const std::optional<int64_t> price = priceOf(getParam().loss);
    // A bag without a sale price cannot be bought; the touch ends here.
    if (!price) return;
    // The callback captures the lib id by value and not the row, so it still buys the bag that was
    // touched even if the row has been reset to another bag by the time it runs.
    const uint32_t lib = getParam().lib_id;
    util::Tools::spendUnboundGold(
        *price, config::lang.format(ChargePageTexts::kConfirmBag, *price),
        [lib] { OperateActivityCtrl::instance->getCollectAward(lib); }, std::string(kReminderKey));
}

}  // namespace game
