/*
 * Shows one feeding item with its use count and the bonuses it has brought, and sends a use
 * request for each press. Opening draws everything from the parameter; after that `DAN_USED`
 * carries the new count into `drawUsed`, which redraws the bar, the bonus rows and the button. The
 * press itself draws nothing, so the display follows the event and not the click.
 */
#include "game/exterior/UseDanPanel.h"

#include "data/cfg/GGrownData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/table/TextFormat.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Dialogs.h"
#include "game/common/GameItem.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/exterior/ExteriorTexts.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"

namespace game {
namespace {

/// The item type of a growth item, which also adds a share of the step's
/// attributes.
constexpr int kGrowthItemType = 402;
// The layout's rows are named with the suffixes 1 to 4.
constexpr int kRows = 4;

/// Per mille as a percentage with only the decimals it needs: 35 reads "3.5",
/// 50 reads "5".
std::string perMilleAsPercent(int64_t perMille) {
    // The division is done in floating point because an integer one would turn 35 into 3 and lose
    // the half percent.
    return fmt::format("{}", static_cast<double>(perMille) / 10);
}

}  // namespace

void UseDanPanel::init() {
    _uiPath = "src/data/ui/exterior/UseDanUI";
    _uiOrder = kAboveWindows;
    on("closeButtonOnClick", &UseDanPanel::close);
    on("useButtonOnClick", &UseDanPanel::useButtonOnClick);
    // The backdrop only keeps the screen behind from being pressed.
    ignore("blockTouch");
}

void UseDanPanel::openViewCallBack() {
    const config::ItemRow* row = config::ItemData.DATA1.find(_param.itemId);
    // An unknown item ends here, before the listener is added, so `drawRows` can rely on the item
    // being in the table.
    if (!row) return;
    setText("titleText", row->name);
    setText("itemName", row->name);
    auto& cell = nested<GameItem>("item");
    cell.setShowZero(true);
    cell.setData(ItemInfo(_param.itemId));
    // Must be read before the first `drawUsed`, which overwrites this text with the filled
    // numbers.
    _barText = text("barNumber").getString();
    drawUsed(_param.used);
    listen(ExteriorEvent::DAN_USED, &UseDanPanel::drawUsed);
}

void UseDanPanel::drawUsed(int used) {
    setText("barNumber", config::formatText(_barText, {used, _param.max}));
    // 3 used of 12 gives 25 percent; a maximum of 0 gives an empty bar instead of a division by
    // zero.
    get<engine::LoadingBar>("bar").setPercent(_param.max > 0 ? 100.f * static_cast<float>(used) / _param.max : 0);
    drawRows(used);
    drawHeld(used);
}

void UseDanPanel::drawHeld(int used) {
    const int64_t held = BagCtrl::instance->getItemNum(_param.itemId);
    nested<GameItem>("item").setItemNumber(held);
    // Needs an item in the bag and room left in the step: with 12 of 12 used the button stays off
    // however many are held.
    button("useButton").setEnabled(held > 0 && used < _param.max);
}

void UseDanPanel::drawRows(int used) {
    const config::GrownLineRow* line = config::GGrownData.DATA1.find(_param.type);
    engine::Text& heading = text("Text_4_0");
    // Filled once: the filled text has no placeholder left.
    if (line) heading.setString(engine::replaceAll(heading.getString(), "%s", line->name));
    const config::ItemRow& item = config::ItemData.DATA1.at(_param.itemId);
    int k = 1;
    // Fills row `k` and moves on to the next, so the growth share, when present, takes row 1 and
    // leaves three for the attributes.
    const auto fill = [&](std::string_view name, const std::string& value, const std::string& add) {
        setText(fmt::format("valueName_{}", k), name);
        setText(fmt::format("value_{}", k), value);
        setText(fmt::format("valueAdd_{}", k), add);
        for (const char* part : {"valueName_", "value_", "valueAdd_"}) setVisible(fmt::format("{}{}", part, k), true);
        ++k;
    };
    const std::string& each = config::lang[ExteriorTexts::kPerItem];
    if (item.type == kGrowthItemType && line) {
        const int rate = line->cz_rate;
        // A rate of 5 with 3 used shows "1.5%" as the total and 0.5% as the share of one item.
        fill(config::lang[ExteriorTexts::kGrowthShare], perMilleAsPercent(int64_t{rate} * used) + "%",
             fmt::format("（{}+{}%）", each, perMilleAsPercent(rate)));
    }
    for (const util::SortedAttr& attr : util::Tools::sortAttr(item.attr)) {
        // Attributes beyond the last row are dropped, in the order that `sortAttr` gives.
        if (k > kRows) break;
        fill(util::Tools::getSpaceName(attr.name), std::to_string(attr.value * used),
             fmt::format("（{}+{}）", each, attr.value));
    }
}

void UseDanPanel::useButtonOnClick() {
    // The panel waits for the new count; a refused use changes nothing.
    if (const std::optional<uint32_t> id = BagCtrl::instance->getItemId(_param.itemId)) {
        BagCtrl::instance->useItem(*id, _param.itemId, 1);
    }
}

}  // namespace game
