/*
 * Fills the shared result screen of the draws. Opening it lays out the prizes first, then the
 * points and the offer to draw again, which the derived view supplies through its virtual methods.
 * The number of prizes decides between the single panel and the grid, and also which points label
 * gets the text.
 */
#include "game/settlement/SettlementDrawViews.h"

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/GameItem.h"
#include "game/settlement/SettlementTexts.h"
#include "util/ColorTools.h"

namespace game {

// The common build ----------------------------------------------------------------------------------------------------

void SettlementDrawView::init() {
    _uiPath = "src/data/ui/settlement/SettlementXunBaoView";
    on("onEnterClick", [this] { close(); });
    on("onBuyClick", [this] { onDrawAgain(); });
}

void SettlementDrawView::openViewCallBack() {
    showPrizes();
    const std::optional<int64_t> shown = points();
    // Both labels are switched together, but only the one that matches the kind of draw receives
    // the number.
    for (const char* label : {"lblJiFen_1", "lblJiFen_10"}) setVisible(label, shown.has_value());
    if (shown)
        setText(isSingle() ? "lblJiFen_1" : "lblJiFen_10", config::lang.format(SettlementTexts::kDrawPoints, *shown));
    const DrawAgain again = drawAgain();
    setText("lblXiaoHao", again.cost);
    engine::Button& buy = button("btnBuy");
    buy.setTitleText(again.title);
    buy.setEnabled(again.enabled);
}

void SettlementDrawView::showPrizes() {
    const config::Gains& prizes = getParam().list;
    // True only for a list of exactly one, so `front()` below is valid. An empty list takes the
    // grid, with every cell hidden.
    const bool single = isSingle();
    setVisible("Panel_1", single);
    setVisible("Panel_10", !single);
    if (single) {
        nested<GameItem>("panel_item").setData(prizes.front());
        // The one prize is named under its cell, in its quality's colour.
        const config::ItemRow* row = config::ItemData.DATA1.find(prizes.front().base_id);
        engine::Text& name = text("lblName_1");
        name.setString(row ? row->name : std::string());
        if (row) name.setTextColor(util::ColorTools::getC4bColor(util::ColorTools::GetColorByQuantity(row->color)));
        return;
    }
    for (int cell = 1; cell <= kTenCells; ++cell) {
        const std::string name = fmt::format("FileNode_{}", cell);
        // Three prizes fill cells 1 to 3 and hide 4 to 10; prizes past the tenth are not shown.
        // `ssize` keeps the comparison signed.
        const bool filled = cell <= std::ssize(prizes);
        setVisible(name, filled);
        auto& item = nested<GameItem>(name);
        if (filled) {
            item.setData(prizes[cell - 1]);
        } else {
            item.clearData();
        }
    }
}

}  // namespace game
