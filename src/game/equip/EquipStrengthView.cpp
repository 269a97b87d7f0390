/*
 * Shows the chosen worn piece at its present and next strengthen level and sends the attempts to
 * raise it. Each attempt passes through strengthReq, whether a tap, the watchdog timer or a
 * finished purchase asks for it, and is checked there for level, tier and copper. A series is a
 * loop: strengthResult answers a failure with autoStrength, which arms the timer and tries again,
 * until a success, a new selection or a failed check ends it. stopAutoStrength drops the series
 * flag, the purchase flag and the timer together, so a series has to be ended through it.
 */
#include "game/equip/EquipStrengthView.h"

#include "data/cfg/EqmSmelterData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/BagEvent.h"
#include "game/bag/EquipEvent.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipSuitTips.h"
#include "game/equip/EquipTexts.h"
#include "game/notice/NoticeCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/shop/ShopCtrl.h"
#include "game/shop/ShopEvent.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

using config::lang;
using Strength = config::EqmSmelterTables::Strength;

const ForgeTabRegistration<EquipStrengthView> kEquipStrengthViewTab("EquipStrength");

constexpr int kOpenedKind = 1;  ///< The forge's windows announce themselves as {1, tab}.
constexpr int kOpenedTab = 1;
/// The strengthen button stands alone in the middle of the action area, at x 846 on the screen.
constexpr float kActionCentreX = 364;
constexpr double kWatchdogMs = 500;
constexpr int kRose = 1;
constexpr int kEquipStrengthViewEntryGap = 6;

// A piece at +0 has no row for its present level but row 1 as its next. Past the last level the
// result is null, which is how the rest of the code recognises the top level.
const Strength* levelRow(int level) {
    return level >= 1 ? config::EqmSmelterData.DATA1.find(level) : nullptr;
}

/// The one attribute that strengthening gives the piece's slot at that level.
std::optional<std::pair<std::string, int64_t>> bonusOf(const Strength* level, const EquipRecord& piece) {
    // The slot follows from the item's type; the worn position is used only when the type gives
    // none.
    const int slot = BagModel::getEquipPosByType(piece.row().type).value_or(piece.pos);
    const config::Attrs* bonus = level ? level->findBonus(slot) : nullptr;
    if (!bonus || bonus->empty()) return {};
    return *bonus->begin();
}

// Only the first entry of the cost counts here; null means that the level costs nothing.
const config::ItemAmount* equipStrengthViewFirstCost(const Strength& level) {
    return level.loss.empty() ? nullptr : &level.loss.front();
}

// Without a main role this is 0, so a level with a price counts as unaffordable.
int64_t copper() {
    return MainRoleVo::instance ? MainRoleVo::instance->assets_copper : 0;
}

// The rate is in thousandths, and whole percents drop the decimal: 250 gives 25, 255 gives 25.5.
std::string rateText(int perMille) {
    return perMille % 10 == 0 ? std::to_string(perMille / 10) : fmt::format("{:.1f}", perMille / 10.0);
}

}  // namespace

void EquipStrengthItem::init() {
    _uiPath = "src/data/ui/equip/EquipStrengthItem";
}

void EquipStrengthItem::onFlush() {
    const EquipRecord* worn = piece();
    nested<GameItem>("itemEquip").setData(worn ? std::optional<ItemInfo>(*worn) : std::nullopt);
    setText("textEquipName", worn ? worn->name() : "");
    setText("textStrength", worn ? fmt::format("+{}", worn->strength_lev) : "");
}

void EquipStrengthView::init() {
    _uiPath = "src/data/ui/equip/EquipStrengthUI";
    on("onClickStrength", &EquipStrengthView::onClickStrength);
    on("onClickQuickStrength", &EquipStrengthView::onClickQuickStrength);
    on("onClickSuit", &EquipStrengthView::onClickSuit);
}

void EquipStrengthView::openViewCallBack() {
    engine::Node& strengthen = node("btnStrength");
    strengthen.setPosition({kActionCentreX, strengthen.getPosition().y});

    // A change of the worn pieces redraws list and details, a change of the bag only the cost.
    listen(EquipEvent::EQUIP_CHANGE, [this] { flush(); });
    listenToBag(scope(), [this] { refreshCost(); });
    // What an automatic purchase bought arrives as a new copy or a grown stack.
    listen(BagEvent::UPDATE_ITEM, &EquipStrengthView::buyResultCallback);
    listen(BagEvent::ADD_ITEM, &EquipStrengthView::buyResultCallback);
    listen(ShopEvent::BUY_FAIL, &EquipStrengthView::stopAutoStrength);
    _selected.reset();
    _firstRefresh = true;
    stopAutoStrength();

    // Both names are converted before a row is selected, because refreshInfo writes through these
    // handles and skips an empty one.
    _curName = util::Tools::ConvertTextToRichText(text("textCurName"), "", /*keepAnchor=*/true).richText;
    _nextName = util::Tools::ConvertTextToRichText(text("textNextName"), "", /*keepAnchor=*/true).richText;
    initEquipList(get<engine::ListView>("listEquip"), EquipModel::getEquipPosList(), kEquipStrengthViewEntryGap);
    selectRow(1);
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{.kind = kOpenedKind, .id = kOpenedTab});
}

void EquipStrengthView::closeViewCallBack() {
    // The timer's callback captures this view, so it must not outlast the closing. Storing 0 at
    // once keeps the old id from being removed a second time.
    removeTimer(std::exchange(_watchdog, 0));
    _selected.reset();
    list().clean();
    _cost.clear();
    for (const char* cell : {"itemCurEquip", "itemNextEquip", "itemConsume"}) nested<GameItem>(cell).clearData();
}

void EquipStrengthView::flush() {
    if (!isOpen()) return;
    list().setDataList(EquipModel::getEquipPosList());
    refreshInfo();
}

// A running series is ended before the selection changes; strengthReq works on whatever is
// selected and would spend the remaining attempts on the new piece.
void EquipStrengthView::onSelect(int pos) {
    stopAutoStrength();
    _selected = pos;
    refreshInfo();
}

void EquipStrengthView::refreshInfo() {
    const EquipRecord* piece = _selected ? EquipModel::getStrengthInfo(*_selected) : nullptr;
    for (const char* cell : {"itemCurEquip", "itemNextEquip"}) {
        nested<GameItem>(cell).setData(piece ? std::optional<ItemInfo>(*piece) : std::nullopt);
    }
    if (!piece) return;
    for (int star = 1; star <= 5; ++star) {
        setVisible(fmt::format("imgCurStar{}", star), false);
        setVisible(fmt::format("imgNextStar{}", star), false);
    }
    const int level = piece->strength_lev;
    const Strength* next = levelRow(level + 1);
    if (_curName) _curName->reset(lang.format(EquipTexts::kNameAndLevel, piece->name(), level));
    if (_nextName) _nextName->reset(lang.format(EquipTexts::kNameAndLevel, piece->name(), level + 1));

    const auto current = bonusOf(levelRow(level), *piece);
    const auto coming = bonusOf(next, *piece);
    // At +0 there is no present bonus, so the name comes from the next level and the value is 0.
    // If level 1 gives 40, the page shows 0 with 40 to add; going from 120 to 160 it also shows 40
    // to add.
    const std::string label = current ? current->first : coming ? coming->first : "";
    const int64_t value = current ? current->second : 0;
    // This is the power of the strengthening bonus alone, not of the whole piece.
    const int64_t power = current ? util::Tools::calcPower({{label, value}}) : 0;
    setText("textCurAttrName", label.empty() ? "" : util::Tools::getSpaceName(util::Tools::getPropertyName(label)));
    setText("textCurAttrValue", std::to_string(value));
    nested<CommonPower>("power").setNum(power);

    setVisible("imgAttrArrow", next != nullptr);
    setVisible("textAttrAdd", next != nullptr);
    if (next) {
        const int64_t nextValue = coming ? coming->second : 0;
        const int64_t nextPower = util::Tools::calcPower({{label, nextValue}});
        setText("textAttrAdd", std::to_string(nextValue - value));
        setText("textRate", lang.format(EquipTexts::kRate, rateText(next->rate)));
        setText("textNextPower", std::to_string(nextPower));
        setText("textPowerAdd", std::to_string(nextPower - power));
    }
    setVisible("maxFlag", next == nullptr);
    setVisible("btnStrength_0", false);

    // Exactly one of three states shows: maxFlag at the top level, the button with the rate when
    // the tier suffices, or Panel_1 when it does not. With a required tier of 3, a piece of tier 2
    // gets Panel_1 and the picture upgrade_3.png, and a piece of tier 3 gets the button.
    const bool tierAllows = next && piece->equip_lev >= next->require;
    setVisible("btnStrength", tierAllows);
    setVisible("textRate", tierAllows);
    setVisible("Panel_1", next && !tierAllows);
    if (next && !tierAllows) {
        setVisible("imgCurNum1", next->require > 0);
        if (next->require > 0)
            image("imgCurNum1").loadCSprite(kEquipSheet, fmt::format("upgrade_{}.png", next->require));
    }
    refreshCost();
}

void EquipStrengthView::refreshCost() {
    // The piece is looked up again because bag changes call this method directly, without
    // refreshInfo.
    const EquipRecord* piece = _selected ? EquipModel::getStrengthInfo(*_selected) : nullptr;
    if (!piece) return;
    const Strength* next = levelRow(piece->strength_lev + 1);
    const config::ItemAmount* cost = next ? equipStrengthViewFirstCost(*next) : nullptr;
    for (const char* part : {"Text_32", "itemConsume", "textConsume", "textConsumeNum"}) setVisible(part, cost);
    setVisible("checkboxAutoBuy", false);
    setVisible("textAutoBuy", false);
    // Either the piece is at the top level or the next level is free; the previous piece's cost
    // must not stay on show.
    if (!cost) {
        setText("textConsume", "");
        setText("textConsumeNum", "");
        nested<GameItem>("itemConsume").clearData();
        _cost.clear();
        return;
    }
    const config::ItemRow* row = config::ItemData.DATA1.find(cost->base_id);
    setText("textConsume", row ? row->name : "");
    if (row)
        text("textConsume")
            .setTextColor(util::ColorTools::ConvertHexToRGB(util::ColorTools::GetColorByQuantity(row->color)));
    _cost.show(text("textConsumeNum"), *cost, {.cell = &nested<GameItem>("itemConsume")});
}

// Attempts

void EquipStrengthView::strengthReq() {
    if (!isOpen() || !_selected) return;
    // Read afresh for each attempt, so a repeated one is checked against the piece's level and
    // tier as they are now.
    const EquipRecord* piece = EquipModel::getStrengthInfo(*_selected);
    if (!piece) return;
    const Strength* next = levelRow(piece->strength_lev + 1);
    if (!next) return stopAutoStrength();
    if (piece->equip_lev < next->require) {
        showNotice(lang.format(EquipTexts::kTierTooLow, next->require));
        return stopAutoStrength();
    }
    // The amount is measured against copper, and having exactly enough is sufficient. The request
    // carries the full price and the stock, not the difference: at a price of 500 with 300 in hand
    // it holds num 500 and hasNum 300.
    if (const config::ItemAmount* cost = equipStrengthViewFirstCost(*next); cost && copper() < cost->num) {
        const QuickPurchaseRequest request{.itemId = cost->base_id, .num = cost->num, .hasNum = copper()};
        if (get<engine::CheckBox>("checkboxAutoBuy").isSelected()) {
            // Raised before the purchase starts, so that a bag event arriving during the call
            // already counts. The series is not stopped here; buyResultCallback takes it up again.
            _waitingPurchase = true;
            return ShopCtrl::instance->quickAutoPurchase(request);
        }
        stopAutoStrength();
        return ShopCtrl::instance->quickPurchase(request);
    }
    EquipCtrl::instance->sendStrengthReq(piece->pos);
}

// A single attempt first ends any series, so a failure is not followed by another try:
// autoStrength returns at once when the flag is down.
void EquipStrengthView::onClickStrength() {
    if (get<engine::CheckBox>("checkboxAutoStrength").isSelected()) return onClickOneKeyStrength();
    stopAutoStrength();
    strengthReq();
}

void EquipStrengthView::onClickQuickStrength() {
    _autoStrength = true;
    button("btnStrength_0").setTitleText(lang[EquipTexts::kCancelOneKey]);
    autoStrength();
}

// Works as a switch: a second tap during a series ends it. The first attempt goes out without the
// watchdog, which autoStrength arms after the first failure.
void EquipStrengthView::onClickOneKeyStrength() {
    if (_autoStrength) return stopAutoStrength();
    _autoStrength = true;
    button("btnStrength_0").setTitleText(lang[EquipTexts::kCancelOneKey]);
    strengthReq();
}

void EquipStrengthView::autoStrength() {
    if (!_autoStrength) return;
    // Each attempt goes out at once; the next one follows if no answer has come within the watchdog's time.
    removeTimer(_watchdog);
    // Armed before the attempt, because strengthReq may end the series and then has to cancel this
    // timer too. In the opposite order a stopped series would try once more after 500 ms, as the
    // timer does not look at _autoStrength.
    _watchdog = addTimer(kWatchdogMs, [this] {
        // The id is forgotten first, since strengthReq may call stopAutoStrength, which would
        // otherwise remove the timer that is just running.
        _watchdog = 0;
        strengthReq();
    });
    strengthReq();
}

// May be called when no series runs. The title is restored only while the page is open, but the
// flags and the timer are cleared in either case.
void EquipStrengthView::stopAutoStrength() {
    _autoStrength = false;
    _waitingPurchase = false;
    if (isOpen()) button("btnStrength_0").setTitleText(lang[EquipTexts::kOneKey]);
    removeTimer(std::exchange(_watchdog, 0));
}

// Bag events come for many reasons, so only the first one after an automatic purchase counts; the
// exchange uses the flag up even if nothing follows. Copper is checked again here because
// strengthReq would answer a remaining lack with another purchase.
void EquipStrengthView::buyResultCallback() {
    if (!std::exchange(_waitingPurchase, false) || !_selected) return;
    const EquipRecord* piece = EquipModel::getStrengthInfo(*_selected);
    const Strength* next = piece ? levelRow(piece->strength_lev + 1) : nullptr;
    const config::ItemAmount* cost = next ? equipStrengthViewFirstCost(*next) : nullptr;
    if (next && (!cost || copper() >= cost->num)) strengthReq();
}

void EquipStrengthView::strengthResult(const proto::U16101& result) {
    if (!isOpen()) return;
    // Lets the next update of the dots reconsider the selection, which reselect otherwise does
    // only once after opening.
    _afterResult = true;
    if (result.code == kRose) {
        NoticeCtrl::instance->showCenterEff("effect3");
        return stopAutoStrength();
    }
    // Any code other than kRose is treated as a failed attempt. Outside a series autoStrength does
    // nothing, so the notice is all that happens.
    showNotice(EquipTexts::kStrengthFailed);
    autoStrength();
}

void EquipStrengthView::reselect(const ForgeDots& dots) {
    if (!_firstRefresh && !_afterResult) return;
    // While the piece just worked on still has its dot, it stays selected. This also keeps a
    // series alive, since selecting a row through onSelect would stop it.
    if (_afterResult && hasDot(dots, _selected)) {
        _afterResult = false;
        return;
    }
    _firstRefresh = false;
    _afterResult = false;
    // The dotted piece whose next level costs least; ties go to the earlier entry.
    std::optional<int> chosen;
    // Means nothing until chosen is set, which is why the comparison below tests chosen first.
    int64_t cheapest = 0;
    for (int row = 1; row <= entryCount(); ++row) {
        const ForgeEntry* entry = entryAt(row);
        const EquipRecord* piece = entry ? entry->piece() : nullptr;
        const Strength* next = piece ? levelRow(piece->strength_lev + 1) : nullptr;
        if (!next || !hasDot(dots, entry->pos())) continue;
        // A level without a cost counts as 0 and so beats any priced one. With costs of 300, 200
        // and 200 the second piece is chosen, as the third is not strictly cheaper.
        const int64_t count = equipStrengthViewFirstCost(*next) ? equipStrengthViewFirstCost(*next)->num : 0;
        if (!chosen || count < cheapest) chosen = row, cheapest = count;
    }
    // Without a dotted piece that can still rise, the first row is taken.
    selectRow(chosen.value_or(1));
}

void EquipStrengthView::onClickSuit() {
    EquipSuitTips::show(*this, EquipModel::STRENGTH);
}

}  // namespace game
