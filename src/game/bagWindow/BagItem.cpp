/*
 * Opens an item's tip from a bag cell and, for exterior equipment and runes, a second tip of the
 * worn counterpart for comparison. It also marks exterior pieces whose step conditions are not
 * met.
 */
#include "game/bagWindow/BagItem.h"

#include "game/bag/BagCtrl.h"
#include "game/bag/ItemHooks.h"
#include "game/tips/TipCtrl.h"

namespace game {
namespace {

const TemplateRegistration<BagItem> kTemplate("game/bagWindow/BagItem");

TipCtrl::Kind tipKindOf(int group) {
    return group == config::ITEMTYPE_APPEARANCE ? TipCtrl::PIECE_TIP : TipCtrl::getKind(group);
}

/// The exterior equipment or the rune that is worn where an item of this row would go.
std::optional<ItemInfo> findRival(const config::ItemRow& row) {
    const BagModel& bag = BagCtrl::instance->model();
    if (row.group == config::ITEMTYPE_EXTERIOR) return bag.findWornExterior(row);

    const EquipRecord::Rune* rune = row.group == config::ITEMTYPE_FUWEN ? bag.findInlaidRune(row.type) : nullptr;
    if (!rune) return {};
    // The inlaid rune is held as a base id and one attribute, so an item is made up from them;
    // under EXATTR_EQUIP_ATTR the attribute counts in getRolledPower.
    ItemInfo inlaid(rune->base_id);
    inlaid.exattr = {{config::EXATTR_EQUIP_ATTR, rune->attr.target, rune->attr.value, "prob1"}};
    return inlaid;
}

}  // namespace

void BagItem::doClick() {
    if (!getData()) return;
    const config::ItemRow& row = getData()->row();
    const auto rival = findRival(row);
    // Stays null without a rival. A rival's tip is opened before the item's own, which receives
    // it.
    ItemTipView* compare = rival ? TipCtrl::instance->getView(*rival) : nullptr;
    if (compare) compare->open({.item = *rival, .tag = true});
    TipCtrl::instance->openView(tipKindOf(row.group), root(), root().getTag(), compare);
}

void BagItem::itemOnClick() {
    if (needShowTip) doClick();
}

void BagItem::checkCondition() {
    const config::ItemRow& row = getData()->row();
    if (row.group != config::ITEMTYPE_EXTERIOR) return;
    for (const config::Condition& condition : row.condition) {
        if (condition.label != "grown_step") continue;
        // A step condition with target 0 ends the check, and later conditions are not looked at.
        if (condition.target == 0) return;
        if (!ItemHooks::meets(condition)) setVisible("breakIcon", true);
    }
}

}  // namespace game
