/*
 * Turns a config row into the attribute and power that the raise pages show, and lays out the step
 * from one row to the next. A page needs both `showNextStep` and `showStepGain`: at the top step
 * the second leaves "textAttrAdd" as it was and counts on the first to hide it.
 */
#include "game/equip/RaisePanels.h"

#include "data/cfg/AttrData.h"
#include "game/base/LayoutOwner.h"
#include "game/common/CommonPower.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"

namespace game::raise_panels {
namespace {

constexpr float kRaisePanelsLeftPlace = 443;

}  // namespace

RaisedAttr firstAttrOf(const config::Attrs& attrs) {
    if (attrs.empty()) return {};
    const auto& [key, value] = *attrs.begin();
    const auto* number = config::AttrData.mapping.find(key);
    // An attribute that the mapping lacks keeps its key and value and counts as power 0.
    return {key, value, number ? util::Tools::getPower(number->number, value) : 0};
}

std::string spacedNameOf(const RaisedAttr& attr) {
    return attr.key.empty() ? std::string() : util::Tools::getSpaceName(util::Tools::convertNameByAttr(attr.key));
}

void showNextStep(const LayoutOwner& page, bool hasNext, float centre) {
    page.node("layoutLeft").setPositionX(hasNext ? kRaisePanelsLeftPlace : centre);
    page.setVisible("btnUpgrade", hasNext);
    page.setVisible("maxFlag", !hasNext);
    for (const char* name : {"textAttrAdd", "imgAttrArrow", "imgArrow", "layoutRight"}) page.setVisible(name, hasNext);
}

void showStepGain(const LayoutOwner& page, const RaisedAttr& now, const std::optional<RaisedAttr>& next) {
    CommonPower& power = page.nested<CommonPower>("power");
    if (!next) return power.setNum(now.power);
    // Both rows are taken to lead with the same attribute: 120 now and 150 next show "30".
    page.setText("textAttrAdd", std::to_string(next->value - now.value));
    power.setNum(now.power, {.added = next->power - now.power});
}

}  // namespace game::raise_panels
