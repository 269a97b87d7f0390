/*
 * Draws one line's amber from what AmberCtrl holds, and redraws all of it on a level report or a
 * bag change. Each redraw takes the current and the next row, and shows either the next level's
 * cost or the image for the top level. The cost line keeps a callback that sets the count and the
 * button, so it has to be cleared whenever there is no cost to show. The button only sends a
 * request; the new level appears with the server's report.
 */
#include "game/amber/AmberView.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/amber/AmberCtrl.h"
#include "game/amber/AmberEvent.h"
#include "game/amber/AmberTexts.h"
#include "game/bag/BagChange.h"
#include "game/base/Dialogs.h"
#include "game/common/SmallGameItem.h"
#include "game/effect/EffectCtl.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"

namespace game {
namespace {

constexpr std::string_view kSheet = "res/newui/amber.csprite";
constexpr int kGlowEffect = 30068;
constexpr int kAttrRows = 3;

}  // namespace

void AmberView::init() {
    _uiPath = "src/data/ui/amber/AmberUI";
    _uiOrder = kAboveWindows;
    on("onLvUpClick", &AmberView::onLvUpClick);
    on("onClickClose", [] { AmberCtrl::instance->closeView(); });
    // The backdrop only keeps touches from the screen behind.
    ignore("blockTouch");
}

void AmberView::openViewCallBack() {
    // Without a valid line nothing is listened to or drawn, since every later step looks the line
    // up.
    if (_param <= 0) return;
    image("amberTitle").loadCSprite(kSheet, fmt::format("j{}.png", _param));
    const auto redraw = [this] { refresh(); };
    listen(AmberEvent::UPDATE_INFO, redraw);
    listenToBag(scope(), redraw);
    refresh();
    _glow = EffectCtl::playNormalEff(kGlowEffect, {.parent = &node("modelNode"), .z = 1, .isUI = true});
}

void AmberView::closeViewCallBack() {
    _glow = {};
}

void AmberView::refresh() {
    const config::AmberLevel* current = AmberCtrl::instance->getCurData(_param);
    // A line whose present level has no row in the table keeps what the window already shows.
    if (!current) return;
    const config::AmberLevel* next = AmberCtrl::instance->getNextData(_param);
    setVisible("maxImg", !next);
    setVisible("itemNode", next != nullptr);
    if (next) {
        drawCost(next);
    } else {
        _cost.clear();  // nothing to pay for any more, so no bag change may enable the button again
        button("lvBtn").setEnabled(false);
    }
    setText("lvText", fmt::format("Lv:{}", current->lev));
    drawAttrs(*current, next);
}

void AmberView::drawCost(const config::AmberLevel* next) {
    if (next->loss.empty()) {
        _cost.clear();  // the level before's cost may not keep redrawing the count and the button
        return;
    }
    const config::ItemAmount& cost = next->loss.front();
    nested<SmallGameItem>("item").setData(ItemInfo(cost.base_id, cost.num));
    engine::Text& name = text("itemName");
    if (const config::ItemRow* row = config::ItemData.DATA1.find(cost.base_id)) {
        name.setString(row->name);
        name.setTextColor(util::ColorTools::getC4bColor(util::ColorTools::GetColorByQuantity(row->color)));
    }
    _cost.show(cost,
               [this](int64_t held, int64_t needed, bool covered) {
                   engine::Text& count = text("itemNum");
                   count.setString(fmt::format("({}/{})", held, needed));
                   count.setTextColor(util::ColorTools::coveredColor(covered));
                   // Two things must hold: enough permanent copies, and the next level's
                   // conditions. The conditions are asked again at each call, so the button
                   // follows the state at that moment and not that of the last redraw.
                   button("lvBtn").setEnabled(covered && AmberCtrl::instance->canLvUp(_param).first);
               },
               {.permanentOnly = true});
}

void AmberView::drawAttrs(const config::AmberLevel& current, const config::AmberLevel* next) {
    // All rows are blanked first, because a level may have fewer attributes than there are rows,
    // and the top level has no additions; old texts would otherwise stay.
    for (int row = 1; row <= kAttrRows; ++row) {
        setText(fmt::format("attrText{}", row), "");
        setText(fmt::format("addText{}", row), "");
    }
    const std::vector<util::SortedAttr> shown = util::Tools::sortAttr(current.attr);
    // Rows count from 1 and the list from 0. Five attributes show the first three; two fill rows 1
    // and 2 and leave row 3 blank.
    for (int row = 1; row <= std::min<int>(kAttrRows, std::ssize(shown)); ++row) {
        const util::SortedAttr& attr = shown[static_cast<size_t>(row - 1)];
        setText(fmt::format("attrText{}", row), fmt::format("{}{}", util::Tools::getSpaceName(attr.name), attr.value));
        if (!next) continue;
        const auto above = next->attr.find(attr.key);
        // Only a rise is shown: 100 now and 112 at the next level gives 12, while an equal, lower
        // or missing value leaves the cell blank. The loop walks the current level's attributes,
        // so one that only the next level has is not announced.
        if (above == next->attr.end() || above->second <= attr.value) continue;
        setText(fmt::format("addText{}", row),
                fmt::format("（{} + {}）", config::lang[AmberTexts::kNextLevel], above->second - attr.value));
    }
}

void AmberView::onLvUpClick() {
    AmberCtrl::instance->reqLvUpAmber(_param);
}

}  // namespace game
