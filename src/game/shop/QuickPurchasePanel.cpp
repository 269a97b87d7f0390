/*
 * Turns the request's prices into `_rows`, lets the player choose a row and a count, and sends the
 * purchase through the shop controller. The rows must be built before a box is chosen, because the
 * choice sets `_current`, the stepper's limit and the total from them. When gold changes, the rows
 * are rebuilt and the same choice is applied again, so the limit and the total's colour follow
 * what the player holds. Buying works out the total anew from the chosen row and the stepper.
 */
#include "game/shop/QuickPurchasePanel.h"

#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/base/Dialogs.h"
#include "game/base/Notices.h"
#include "game/common/GameItem.h"
#include "game/common/NumPanel.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/shop/QuickPurchaseSide.h"
#include "game/shop/ShopTexts.h"
#include "game/tools/CostLine.h"
#include "game/tools/Costs.h"

namespace game {
namespace {

constexpr std::string_view kCommonSheet = "res/newui/common.csprite";
constexpr std::string_view kBoundIcon = "bindWing.png";
constexpr std::string_view kGoldIcon = "icon_sycee.png";
constexpr std::string_view kBoxes[] = {"CheckBox_1", "CheckBox_2"};
/// How much of the panel's half width stays in place when the flash-sale list stands beside it.
constexpr float kBesideGap = 30;

std::string_view iconOf(const QuickPurchasePanel::Row& row) {
    return row.bound ? kBoundIcon : kGoldIcon;
}

}  // namespace

void QuickPurchasePanel::init() {
    _uiPath = "src/data/ui/common/QuickPurchaseUI";
    _uiOrder = kAboveWindows;
    addResource("res/newui/item.csprite");
    // Closing goes through the controller, which drops its stored request together with the panel.
    on("closeButtonOnClick", [] { ShopCtrl::instance->closeQuickView(); });
    on("buyButtonOnClick", &QuickPurchasePanel::buyButtonOnClick);
    on("checkBox1Event", [this] { checkBoxEvent(0); });
    on("checkBox2Event", [this] { checkBoxEvent(1); });
}

void QuickPurchasePanel::openViewCallBack() {
    auto& cell = nested<GameItem>("item");
    cell.setData(ItemInfo(_param.itemId));
    cell.setIsShowTips(false);
    const config::ItemRow* item = config::ItemData.DATA1.find(_param.itemId);
    setText("itemName", item ? item->name : std::string());

    nested<NumPanel>("FileNode_2").setEventHandler([this](int64_t value) { setTotalNum(value); });
    initData();
    checkBoxEvent(0);
    openFlashSale();
    listen(RoleInfoEvent::changeOf(&Attributes::assets_gold), [this] {
        initData();
        selected(_current);
    });
}

void QuickPurchasePanel::openFlashSale() {
    // With no side registered, or none that has something for this advancement line, the panel
    // stays where the layout puts it.
    const QuickPurchaseSide* side = sys::Registry<QuickPurchaseSide>::newest();
    if (!side || !side->offers(_param.advanceType)) return;
    engine::Node& panel = node("quick_mc");
    // Moves left by half the width less the gap: a panel 600 wide moves 300 - 30 = 270.
    panel.setPositionX(panel.getPosition().x - (panel.getContentSize().width / 2 - kBesideGap));
    side->open();
}

void QuickPurchasePanel::closeViewCallBack() {
    // Runs even when the side was never opened, so a registered `close` must bear a call without
    // an `open` before it.
    if (const QuickPurchaseSide* side = sys::Registry<QuickPurchaseSide>::newest()) side->close();
}

void QuickPurchasePanel::initData() {
    _rows.clear();
    // Bound gold goes first when both prices exist, which makes it the default choice on opening.
    if (_param.bindSycee) {
        _rows.push_back({.price = *_param.bindSycee, .bound = true});
        if (_param.sycee) _rows.push_back({.price = *_param.sycee});
    } else if (_param.sycee) {
        _rows.push_back({.price = *_param.sycee});
    }
    for (size_t index = 0; index < 2; ++index) {
        const std::string number = "number_" + std::to_string(index + 1);
        const std::string currency = "currency_" + std::to_string(index + 1);
        const bool shown = index < _rows.size();
        // Only the second line is ever hidden; with a single price, index 1 has no row and its
        // box, icon and number disappear.
        if (index > 0) {
            for (std::string_view part : {kBoxes[1], std::string_view(currency), std::string_view(number)}) {
                setVisible(part, shown);
            }
        }
        if (!shown) continue;
        Row& row = _rows[index];
        // The limit depends on the amount held now, so it has to be worked out again whenever the
        // rows are rebuilt.
        row.max = rowMax(row.price, heldOf(row));
        setText(number, std::to_string(row.price.price));
        image(currency).loadCSprite(kCommonSheet, iconOf(row));
    }
}

void QuickPurchasePanel::checkBoxEvent(size_t row) {
    // A box without a row behind it falls back to the first row.
    if (row >= _rows.size()) row = 0;
    for (size_t index = 0; index < std::size(kBoxes); ++index) {
        auto& box = get<engine::CheckBox>(kBoxes[index]);
        box.setSelected(index == row);
        // The ticked box stops taking touches, so a tap cannot untick it and leave no currency
        // chosen.
        box.setTouchEnabled(index != row);
    }
    selected(row);
}

void QuickPurchasePanel::selected(size_t row) {
    if (_rows.empty()) return;
    _current = row < _rows.size() ? row : 0;
    const Row& chosen = _rows[_current];
    auto& stepper = nested<NumPanel>("FileNode_2");
    stepper.setMaxNum(chosen.max);
    // The stepper is preset to the missing count, at least 1, when that is below the limit: 10
    // wanted, 3 held and a limit of 20 give 7. Otherwise it keeps whatever `setMaxNum` leaves in
    // it.
    const int64_t need = _param.need();
    if (need < chosen.max) stepper.setNum(std::max<int64_t>(need, 1));
    setTotalNum(count());
}

int64_t QuickPurchasePanel::count() const {
    // A stepper without a number counts as one piece.
    return nested<NumPanel>("FileNode_2").getNum().value_or(1);
}

int64_t QuickPurchasePanel::heldOf(const Row& row) {
    return row.bound ? MainRoleVo::instance->assets_gold_bind : MainRoleVo::instance->assets_gold;
}

void QuickPurchasePanel::setTotalNum(int64_t count) {
    if (_rows.empty()) return;
    const Row& row = _rows[_current];
    const int64_t total = count * row.price.price;
    image("totalCurrency").loadCSprite(kCommonSheet, iconOf(row));
    engine::Text& number = text("totalNumber");
    number.setString(std::to_string(total));
    // Exactly enough still counts as covered: 5 pieces at 30 make 150, which is white with 150
    // held and red with 149.
    number.setTextColor(heldOf(row) < total ? kCostShortRed : kCostCoveredWhite);
}

void QuickPurchasePanel::buyButtonOnClick() {
    if (_rows.empty()) return;
    const Row& row = _rows[_current];
    const int64_t amount = count();
    const int64_t total = amount * row.price.price;
    if (row.bound) {
        // Bound gold is compared here, with a notice at the button when it falls short; for gold,
        // `checkDiamond` decides and a false result ends the purchase.
        if (heldOf(row) < total) return showNotice(ShopTexts::kBoundGoldShort, node("buyButton"));
    } else if (!util::Tools::checkDiamond(total)) {
        return;
    }
    ShopCtrl::instance->sendQuickBuyItem(row.price.type, _param.itemId, amount);
}

}  // namespace game
