/*
 * Runs a tip from opening to closing and keeps its panel on the screen. Both ways of opening end
 * in openViewCallBack, which builds the item record, lets the subclass fill the widgets, and then
 * either places the panel beside a bag cell or strips the buttons of a tip that only displays. A
 * tip opened in the bag may hold a second one for the worn piece, which it takes into its own
 * panel and closes with itself. The height helpers resize the panel around blocks, so they have to
 * run before it is placed.
 */
#include "game/tips/ItemTipView.h"

#include <algorithm>

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/DiscardPanel.h"
#include "game/bag/ItemHooks.h"
#include "game/base/Dialogs.h"
#include "game/common/GameItem.h"
#include "util/ColorTools.h"
#include "util/tools/QualityPlate.h"

namespace game {
namespace {

using engine::kDesignSize;
using engine::Size;
using engine::Vec2;

constexpr float kGapBesideCell = 16;
constexpr float kRiseAboveCell = 12;

}  // namespace

ItemTipView::ItemTipView(std::string_view layoutName, Placement placement) : _placement(placement) {
    _uiPath = fmt::format("src/data/ui/tips/{}", layoutName);
}

void ItemTipView::init() {
    setLayer(sys::Layer::MSG);
    addResource(std::string(kItemSheet));
    on("blockTouch", &ItemTipView::blockTouch);
    on("discardButtonOnClick", &ItemTipView::discardButtonOnClick);
}

void ItemTipView::openInBag(const ItemInfo& item, const BagPlace& place, ItemTipView* worn) {
    // Both are set before open, because openViewCallBack chooses its branch by the place and
    // adopts the worn tip.
    _bagPlace = place;
    _tip = worn;
    open({.item = item});
}

void ItemTipView::onRetire() {
    // The worn piece's tip may still be loading, and so not yet inside this one's layout.
    if (_tip) _tip->clean();
    ViewWith<TipParam>::onRetire();
}

void ItemTipView::openViewCallBack() {
    _data = ItemRecord::from(_param.item).value();
    // Filling may change the panel's height, which movePanel needs for its limits, and hideButton
    // works on the filled layout.
    initValue();
    if (_bagPlace) {
        movePanel(getBagPosition(*_bagPlace));
        adoptWornTip();
        return;
    }
    hideButton();
    // The tip at whose side it stands closes both.
    if (_param.tag) node("block").removeFromParent();
}

// Puts the worn tip to the left by this panel's width, with the tops of both panels level. A worn
// tip that is not open is left alone.
void ItemTipView::adoptWornTip() {
    if (!getWornTip()) return;
    engine::Node& panel = node("panel");
    _tip->setParent(panel);
    _tip->root().setPosition(-getPanelWidth(), 0);
    _tip->node("panel").setPosition(0, panel.getContentSize().height);
}

void ItemTipView::blockTouch(engine::Widget&, engine::TouchPhase phase) {
    // One touch reports several phases; acting on the first alone closes the tip once.
    if (phase != engine::TouchPhase::BEGAN) return;
    if (_tip) _tip->clean();
    closeView();
}

void ItemTipView::closeView() {
    closeAfterTouch(*this);
}

void ItemTipView::discardButtonOnClick() {
    BagCtrl::instance->addView<DiscardPanel>().open(DiscardParam::of(item()));
    closeView();
}

// The header

void ItemTipView::showIcon(const ItemInfo& shown) {
    // The banner takes its colour from the tip's own item, whatever is passed for the cell.
    util::Tools::setQualityPlate(image("quantityBg"), item().color);
    auto& cell = nested<GameItem>("item");
    cell.setData(shown);
    cell.setIsShowTips(false);
}

void ItemTipView::showHeader() {
    showIcon(ItemInfo(item().base_id, item().quantity));
    setText("titleText", item().name());
    setText("typeText", item().groupName());
    setText("limitText", item().condition());
}

// Conditions with other labels are ignored, and without any "grown_step" the result is true in
// metColor. A target of 0 counts as unmet and turns the text white; a real target not reached
// turns it red. With several unmet, the last one sets the colour.
bool ItemTipView::markCondition(engine::Color metColor) {
    engine::Color color = metColor;
    bool isMet = true;
    for (const config::Condition& condition : item().row().condition) {
        if (condition.label != "grown_step") continue;
        const bool hasLine = condition.target != 0;
        if (hasLine && ItemHooks::meets(condition)) continue;
        color = hasLine ? util::ColorTools::ConvertHexToRGB(util::ColorData::RED_COLOR) : engine::kWhite;
        isMet = false;
    }
    text("limitText").setTextColor(color);
    return isMet;
}

// The panel's height

void ItemTipView::makeRoomAbove(std::string_view block, float height) {
    // growBy lifts all children, so the block is lowered first and ends where it was while the
    // rest rises. For a height of 20, a block at 50 goes to 30 and back to 50, a widget at 200
    // goes to 220, and a panel of 300 becomes 320.
    node(block).setPositionY(node(block).getPosition().y - height);
    growBy(height);
}

void ItemTipView::removeBlock(std::string_view block, float height) {
    node(block).removeFromParent();
    growBy(-height);
}

void ItemTipView::growBy(float height) {
    engine::Node& panel = node("panel");
    panel.setContentSize({getPanelWidth(), panel.getContentSize().height + height});
    for (const auto& child : panel.getChildren()) child->setPositionY(child->getPosition().y + height);
}

// The panel's place

float ItemTipView::getXBeside(const BagPlace& place, int lastLeftColumn) const {
    // With a gap of 16, a cell at x 200 that is 80 wide puts the panel at 296. On the other side,
    // a cell at x 400 and a panel 300 wide give 400 - 16 - 300 = 84.
    const float left = place.box.origin.x;
    return place.column <= lastLeftColumn ? left + place.box.size.width + kGapBesideCell
                                          : left - kGapBesideCell - getPanelWidth();
}

float ItemTipView::getYAbove(const BagPlace& place, float lowest, float highest) {
    return std::clamp(place.box.origin.y + place.box.size.height + kRiseAboveCell, lowest, highest);
}

void ItemTipView::setPosition(Vec2 point) {
    // Turns a centre into the top left corner: a panel of 300 by 400 centred on (360, 640) goes to
    // (210, 840).
    movePanel(point + node("panel").getContentSize().at({-0.5f, 0.5f}));
}

void ItemTipView::fixPosition(const engine::Node& anchor, Vec2 offset) {
    const Size size = node("panel").getContentSize();
    const engine::Node* holder = anchor.getParent();
    // An anchor without a parent is taken to be in world coordinates already.
    const Vec2 at =
        root().convertToNodeSpace(holder ? holder->convertToWorldSpace(anchor.getPosition()) : anchor.getPosition());

    const float left = at.x - offset.x - size.width;
    const float right = at.x + anchor.getContentSize().width + offset.x;
    // With isRightFirst the left side is used when the right lacks room; otherwise the right is
    // used when the left would start below 0. An anchor at 200 with an offset of 10 and a panel
    // 300 wide gives left = -110, so the panel goes right.
    const bool goesRight = _placement.isRightFirst ? right <= kDesignSize.width - size.width : left < 0;
    // Centred on the anchor, below the top of the screen, and with the margin below it kept clear.
    const float top = std::max(std::min(at.y + offset.y + size.height / 2, kDesignSize.height),
                               size.height + _placement.bottomMargin);
    movePanel({(goesRight ? right : left) + _placement.shiftX, top});
}

void ItemTipView::movePanel(Vec2 position) {
    engine::Node& panel = node("panel");
    const Size size = panel.getContentSize();
    const float lowestX = size.width * panel.getAnchorPoint().x;
    // Of a panel that is higher than the screen, the top shows.
    panel.setPosition(std::clamp(position.x, lowestX, lowestX + kDesignSize.width - size.width),
                      std::min(std::max(position.y, size.height), kDesignSize.height));
}

void ItemTipView::setParent(engine::Node& parent, int zOrder, int tag) {
    parent.addChild(root().detach(), zOrder).setTag(tag);
}

}  // namespace game
