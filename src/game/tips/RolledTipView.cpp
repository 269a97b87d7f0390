/*
 * Fills the tip from a single `generateValue` result, so the power and the attribute lines belong
 * to the same calculation, while the header, the tag, the access text and the button states follow
 * from the item's row and the open parameters. The traits that a subclass passes to the
 * constructor settle the layout, the height in the bag, the stage suffix and the handling of
 * missing ranges. After filling, nodes are moved to fit the number of lines and the height of the
 * access text.
 */
#include "game/tips/RolledTipView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "game/common/CommonPower.h"
#include "game/tools/AttrView.h"
#include "util/tools/NumberText.h"

namespace game {
namespace {

constexpr size_t kLineCount = 2;
constexpr float kLineRoom = 21;
constexpr float kRolledTipViewButtonRoom = 74;
constexpr float kRolledTipViewGapBesideCell = 20;

}  // namespace

RolledTipView::RolledTipView(const Traits& traits)
    : ItemTipView(traits.layoutName, traits.placement), _traits(traits) {}

void RolledTipView::init() {
    ItemTipView::init();
    on("equipButtonOnClick", &RolledTipView::equipButtonOnClick);
}

engine::Vec2 RolledTipView::getBagPosition(const BagPlace& place) const {
    const float width = getPanelWidth();
    // The tip goes left of the cell, but no further left than one panel width. With a panel 300
    // wide, a cell at 700 gives max(380, 300) = 380, and a cell at 500 gives max(180, 300) = 300.
    return {std::max(place.box.origin.x - width - kRolledTipViewGapBesideCell, width), _traits.topInBag};
}

void RolledTipView::initValue() {
    const config::ItemRow& row = item().row();
    const RolledAttrs attrs = generateValue(item(), _traits.withoutRanges);
    _power = attrs.power;

    showHeader();
    setText("levelText",
            util::Tools::ConvertNumberToText(row.stage.value_or(0)) + config::lang[_traits.stageSuffixText]);
    setVisible("tag", _param.tag);
    nested<CommonPower>("power").setNum(_power);
    showLines(attrs.lines);
    showAccess();
    widget("equipButton").setEnabled(row.use_type == 1);
    widget("discardButton").setEnabled(row.drop == 1);
}

void RolledTipView::showLines(const std::vector<RolledAttrs::Line>& lines) {
    for (size_t i = 0; i < std::min(lines.size(), kLineCount); ++i) {
        const RolledAttrs::Line& line = lines[i];
        util::Tools::showAttrLine(text(fmt::format("value{}Text", i + 1)), line.name,
                                  line.value ? std::to_string(*line.value) : "?????");
        setText(fmt::format("value_{}", i + 1), line.range);
    }
    if (lines.size() < kLineCount) makeRoomAbove("bottomNode", -kLineRoom);
}

void RolledTipView::showAccess() {
    engine::Text& access = text("accessText");
    access.setString(item().row().desc_output);
    const engine::Size box = access.getContentSize();
    // The box only grows: a text 90 high in a box of 60 gives 30, which both the box and the
    // button area below take over. A shorter text gives 0 and moves nothing.
    const float extra = std::max(access.getTextSize().height - box.height, 0.f);
    access.setContentSize({box.width, box.height + extra});
    makeRoomAbove("buttonNode", extra);
}

void RolledTipView::hideButton() {
    removeBlock("buttonNode", kRolledTipViewButtonRoom);
}

void RolledTipView::equipButtonOnClick() {
    equip();
    closeView();
}

}  // namespace game
