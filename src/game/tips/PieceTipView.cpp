/*
 * Shows the appearance behind an item, with its power, its attributes and, for clothes, a model.
 * findAppearance first derives the kind and id from the item's row, and the later steps rely on
 * these two fields. A whole item is activated by using it, a fragment by activating the appearance
 * once enough are held. The button is hidden when neither is possible or the clothes are already
 * active.
 */
#include "game/tips/PieceTipView.h"

#include "data/cfg/Lang.h"
#include "data/cfg/OutlookData.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/LookHooks.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/common/ShowTemplate.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/AttrView.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"

namespace game {
namespace {

namespace ColorTools = util::ColorTools;

constexpr int kPieceTipViewLastLeftColumn = 2;
constexpr float kLeftMargin = 10;
constexpr float kPieceTipViewLowestTop = 484;
constexpr float kPieceTipViewHighestTop = 664;

}  // namespace

PieceTipView::PieceTipView() : ItemTipView("PieceTipUI", {}) {}

// Defined here because the header merely declares ShowTemplate, and destroying the owned model
// needs the full type.
PieceTipView::~PieceTipView() = default;

void PieceTipView::init() {
    ItemTipView::init();
    on("ButtonOnClick", &PieceTipView::ButtonOnClick);
}

void PieceTipView::closeViewCallBack() {
    _styleBin.reset();
}

engine::Vec2 PieceTipView::getBagPosition(const BagPlace& place) const {
    // For a cell at x 200 in column 3 and a panel 300 wide, the left side would give 200 - 16 -
    // 300 = -116, which becomes 10.
    return {std::max(getXBeside(place, kPieceTipViewLastLeftColumn), kLeftMargin),
            getYAbove(place, kPieceTipViewLowestTop, kPieceTipViewHighestTop)};
}

// A whole item takes the first pair of its effect, a fragment the first entry of its extra map, if
// that is a text with a number. Otherwise the kind stays empty and the id 0, so the item does not
// count as clothes.
void PieceTipView::findAppearance() {
    const config::ItemRow& row = item().row();
    if (isWhole()) {
        if (!row.effect.empty()) std::tie(_type, _outlook) = *row.effect.begin();
    } else if (row.extra.isMap() && !row.extra.entries().empty()) {
        const auto& [kind, id] = row.extra.entries().front();
        if (!kind.isText() || !id.isNumber()) return;
        _type = kind.asText();
        _outlook = id.asInt();
    }
}

void PieceTipView::initValue() {
    findAppearance();
    const config::OutlookRow* appearance = Looks::find(_outlook);
    const config::Attrs attrs = appearance ? Looks::attrs(_outlook, 0) : config::Attrs();

    showIcon(item());
    nested<GameItem>("item").setItemNumber(0);
    setText("nameText", appearance ? appearance->samll_name : item().name());
    nested<CommonPower>("power").setNum(util::Tools::calcPower(attrs));
    util::Tools::showAttrRows(*this, attrs, "Text_name_", "Text_");
    setText("accessText", item().row().desc_output);
    setText("materialText", item().name());
    text("materialText").setTextColor(ColorTools::ConvertHexToRGB(ColorTools::GetColorByQuantity(item().color)));
    if (appearance && isFashion()) showModel(*appearance);

    // showCount also fills the count line, so it runs for whole items too, though their button
    // does not depend on its result.
    const bool hasEnough = appearance && showCount(*appearance);
    const bool isActive = isFashion() && Looks::isActive(_outlook);
    setVisible("activeImage", isActive);
    // With 10 needed, a fragment held 8 times has no button and one held 10 times has it, unless
    // the clothes are active.
    setVisible("Button", !isActive && (isWhole() || hasEnough));
}

bool PieceTipView::showCount(const config::OutlookRow& appearance) {
    if (appearance.loss.empty()) return false;
    const int64_t need = appearance.loss.front().num;
    const int64_t held = BagCtrl::instance->getItemNum(item().base_id);
    // The layout has one line for enough and one for too few, each holding its own pattern. The
    // pattern is overwritten by the result, so it can be filled once per layout.
    engine::Text& line = text(held >= need ? "quantityText" : "quantityText_0");
    line.setString(config::formatText(line.getString(), {held, need}));
    line.setVisible(true);
    return held >= need;
}

void PieceTipView::showModel(const config::OutlookRow& appearance) {
    using Mode = ShowTemplate::Mode;
    _styleBin = engine::make<ShowTemplate>(node("roleNode"));
    // The role's sex picks which of the two resources is worn.
    _styleBin->setData({.skin_fashion = MainRoleVo::instance->role_sex == 0 ? appearance.res_xx : appearance.res_xy},
                       appearance.group == config::OUTLOOK::CHILD ? Mode::Child : Mode::Window);
}

void PieceTipView::ButtonOnClick() {
    if (isWhole()) {
        BagCtrl::instance->useItem(item().id, item().base_id, 1);
    } else if (isFashion()) {
        // A fragment of another kind than clothes does nothing here but close the tip.
        Looks::activate(_outlook);
    }
    closeView();
}

}  // namespace game
