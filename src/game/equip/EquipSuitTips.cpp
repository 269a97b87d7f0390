/*
 * Fills a popup with the set bonus reached and the one after it, and sizes the panel to the blocks
 * it shows. Opening stores the requested kind and the next block's layout position, then flush
 * reads the suit info from the equip model and hands each block to fillBlock. Closing sets the
 * kind back to -1, which flush takes as nothing to draw.
 */
#include "game/equip/EquipSuitTips.h"

#include "engine/ui/ImageView.h"
#include "game/common/CommonPower.h"
#include "game/equip/EquipCtrl.h"
#include "game/tools/AttrView.h"
#include "util/tools/Attributes.h"

namespace game {
namespace {

constexpr size_t kAttrRows = 5;

}  // namespace

EquipSuitTips& EquipSuitTips::show(LayoutOwner& tab, int kind) {
    engine::Node* layer = tab.getNodeByName("Layer");
    return addTemplate<EquipSuitTips>(layer ? *layer : tab.root(), kind);
}

void EquipSuitTips::init() {
    _uiPath = "src/data/ui/equip/EquipSuitTips";
    on("blockTouch", [this](engine::Widget&, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::ENDED || phase == engine::TouchPhase::CANCELED) blockTouch();
    });
}

void EquipSuitTips::openViewCallBack() {
    // Touches on the panel stay on it; only those outside reach the backdrop.
    image("imgBg").setTouchEnabled(true);
    // Read before the first flush, because flush may move this node; read afterwards, the raised
    // place of a lone block would be taken for its place in the layout.
    _nextPlace = node("layoutNextInfo").getPosition();
    _curShowType = _param;
    flush();
}

void EquipSuitTips::closeViewCallBack() {
    _curShowType = -1;
}

void EquipSuitTips::blockTouch() {
    close();
}

void EquipSuitTips::flush() {
    if (!isOpen() || _curShowType < 0) return;
    const SuitInfo info = EquipCtrl::instance->getModel().getSuitInfo(_curShowType);
    const bool both = info.curAttr && info.nextAttr;
    engine::Node& current = node("layoutCurInfo");
    engine::Node& next = node("layoutNextInfo");
    // Alone, either block stands at the top of a panel of half the height; together each keeps its place.
    current.setVisible(info.curAttr.has_value());
    // Without a current bonus this block shows even when there is no next one, filled from empty
    // attributes. It hides only when a current bonus has no successor.
    next.setVisible(!info.curAttr || info.nextAttr);
    next.setPosition(info.curAttr ? _nextPlace : current.getPosition());
    setVisible("imgLine", both);
    image("imgBg").setContentSize({Width, both ? Height : Height / 2});

    if (info.curAttr) fillBlock("Cur", info.curDesc, *info.curAttr);
    fillBlock("Next", info.nextDesc, info.nextAttr.value_or(config::Attrs{}));
}

void EquipSuitTips::fillBlock(std::string_view block, const std::string& desc, const config::Attrs& attrs) {
    setText(fmt::format("text{}Condition", block), desc);
    nested<CommonPower>(block == "Cur" ? "power1" : "power2").setNum(util::Tools::calcPower(attrs));
    util::Tools::showAttrRows(*this, attrs, fmt::format("text{}AttrName", block), fmt::format("text{}AttrValue", block),
                              {.spacedNames = true, .suffixes = true, .mostRows = kAttrRows});
}

}  // namespace game
