/*
 * Holds the shared course of the activity result screens and the three views built on it. The base
 * opens the layout, calls the view's `fill`, then starts a count; the button and the end of the
 * count each run their own hook and then close the screen. A view therefore supplies only its
 * content, its button's action and, if it differs, its number of seconds. Each view is tied to its
 * result type by a registration object at the top.
 */
#include "game/settlement/SettlementActivityViews.h"

#include <fmt/format.h>

#include "data/cfg/DigData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_169.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Notices.h"
#include "game/common/RewardCells.h"
#include "game/convoy/ConvoyCtrl.h"
#include "game/convoy/ConvoyTexts.h"
#include "game/settlement/SettlementTexts.h"
#include "game/tequan/TequanCtrl.h"
#include "game/treasuremap/TreasureMapCtrl.h"
#include "util/ColorTools.h"

namespace game {
namespace {

/// The gap between two shown cells of the item panel.
constexpr float kItemGap = 28;
// The shown cells stand centred on the item panel, which is 440 wide: the band counts a gap after the last cell too,
// so it starts half a gap in.
constexpr CellBand kItemBand{.x = kItemGap / 2, .width = 440, .gap = kItemGap};
/// The privilege card adds a fifth of the escort's experience.
constexpr int64_t kCardShareDivisor = 5;

const SettlementViewRegistration<SettlementConvoyView> kConvoy(SettlementType::convoy);
const SettlementViewRegistration<SettlementTreasureView> kTreasure(SettlementType::treasure);
const SettlementViewRegistration<SettlementMonopolyView> kOfflineMonopoly(SettlementType::outLineHook);

}  // namespace

// With the card, an `exp` of 100 and an `extra` of 13 make a sum of 113: the whole part is 22, the
// 3 left over give 6 tenths, and the share reads "22.6". A sum of 110 leaves nothing over and
// reads "22". Working in integers keeps large sums exact.
std::string escortExpValue(int64_t exp, int64_t extra, bool hasCard) {
    const int64_t sum = exp + extra;
    if (!hasCard) return std::to_string(sum);
    // A fifth has at most one decimal: a whole number of tenths, two for each unit left over.
    const int64_t whole = sum / kCardShareDivisor;
    const int64_t tenths = sum % kCardShareDivisor * 2;
    const std::string share = tenths == 0 ? std::to_string(whole) : fmt::format("{}.{}", whole, tenths);
    return config::lang.format(SettlementTexts::kEscortExpWithCard, sum, share);
}

// The common build ----------------------------------------------------------------------------------------------------

void SettlementActivityView::initLayout(std::string path, std::string_view handler) {
    _uiPath = std::move(path);
    on(std::string(handler), [this] {
        // The hook runs before the screen closes, so it can still use the view and its record. A
        // `return` inside a hook skips only the rest of that hook; the screen closes all the same.
        onButton();
        close();
    });
}

void SettlementActivityView::openViewCallBack() {
    fill();
    // `closeSeconds` is virtual because a constant redeclared in a derived class would not reach
    // this base code: the board game counts from 5 here, the others from 10.
    _countdown.start(text("timeText"), closeSeconds(), guard([this] {
                         onCountEnd();
                         close();
                     }));
}

int SettlementActivityView::showItemRow(const config::Gains& gains, bool hideWhenEmpty) {
    // Both conditions are needed: without `hideWhenEmpty` an empty list still shows the panel,
    // with no items to fill it. A hidden panel reports 0 cells, which lets the caller hide what
    // belongs to them.
    const bool hidden = hideWhenEmpty && gains.empty();
    setVisible("Panel_1", !hidden);
    if (hidden) return 0;
    return showRewardCells(*this, gains, {.band = kItemBand});
}

// The escort
// ------------------------------------------------------------------------------------------------------------

void SettlementConvoyView::init() {
    initLayout("src/data/ui/settlement/SettlementConvoyView", "continueConvy");
}

void SettlementConvoyView::fill() {
    // A record without the escort's message falls back to a default one, so the screen still
    // opens.
    const auto* held = std::any_cast<proto::U16909>(&_param.others);
    const proto::U16909 result = held ? *held : proto::U16909{};
    setVisible("successImg", result.escort_result == proto::U16909::kSucceeded);
    setText("expText",
            config::lang.format(SettlementTexts::kEscortExp,
                                escortExpValue(result.exp, result.exp_ex, TequanCtrl::instance->getTequanStatus())));
}

void SettlementConvoyView::onButton() {
    if (ConvoyCtrl::instance->getPlayTimes() == kEscortsADay) {
        showNotice(ConvoyTexts::kEscortsUsedUp);
        return;
    }
    ConvoyCtrl::instance->acceptConvoy();
}

// Treasure-map digging
// --------------------------------------------------------------------------------------------------

void SettlementTreasureView::init() {
    initLayout("src/data/ui/settlement/SettlementTreasuremapView", "continueConvy");
}

void SettlementTreasureView::fill() {
    const int shown = showItemRow(_param.list, true);
    for (int cell = 1; cell <= kCells; ++cell) {
        const std::string name = fmt::format("name_txt_{}", cell);
        // The test against `shown` comes first and keeps the index inside the list. With 2 cells
        // shown, cells 1 and 2 read entries 0 and 1, and the names of cells 3 and 4 are hidden
        // without a read.
        const auto record = cell <= shown ? BagCtrl::initItem(ItemInfo(_param.list[cell - 1])) : std::nullopt;
        setVisible(name, record.has_value());
        if (!record) continue;
        engine::Text& label = text(name);
        label.setString(record->findRow()->name);
        label.setTextColor(util::ColorTools::ConvertHexToRGB(util::ColorTools::GetColorByQuantity(record->color)));
        // The name is centred under its cell, which stands by its lower left corner.
        const engine::Rect box = node(fmt::format("item_{}", cell)).getBoundingBox();
        label.setPositionX(box.center().x);
    }
}

void SettlementTreasureView::onButton() {
    const auto& loss = config::DigData.treasure.dig_loss.value;
    // The emptiness test must precede `front()`, which is undefined on an empty list. The map view
    // opens only while the bag still holds at least one of the first item that a dig uses up.
    if (loss.empty() || BagCtrl::instance->getItemNum(loss.front().base_id) < 1) return;
    TreasureMapCtrl::instance->openView();
}

// The board game
// ---------------------------------------------------------------------------------------------------------

void SettlementMonopolyView::init() {
    initLayout("src/data/ui/settlement/SettlementMonopolyView", "closeView");
}

void SettlementMonopolyView::fill() {
    // For another type the caption stays as the layout has it.
    if (_param.viewType == SettlementType::outLineHook)
        setText("Text_4", config::lang[SettlementTexts::kOfflineCaption]);
    showItemRow(_param.list, false);
}

}  // namespace game
