/*
 * Fills the equipment tip block by block and adds up the power that the blocks report. The base
 * attributes come from the item's row, while the upgrade, the strengthening and the gems are
 * looked up from the extra attributes of this copy. The slot derived from the item's type selects
 * the upgrade and strengthening rows, and is also where the worn piece is looked for. A block
 * without a bonus shows its "not" text and adds nothing.
 */
#include "game/tips/EquipTipView.h"

#include "data/cfg/EqmSmelterData.h"
#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/common/CommonPower.h"
#include "game/tips/TipsTexts.h"
#include "game/tools/AttrView.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

/// From this upgrade level on, the piece is called by it.
constexpr int kFirstNamedUpgrade = 4;
constexpr int kLastLeftColumn = 3;
constexpr float kTopInBag = 670;

}  // namespace

// These margins serve fixPosition; in the bag, getBagPosition decides the place.
EquipTipView::EquipTipView() : ItemTipView("EquipTipUI", {.bottomMargin = 50, .shiftX = 150}) {}

engine::Vec2 EquipTipView::getBagPosition(const BagPlace& place) const {
    return {getXBeside(place, kLastLeftColumn), kTopInBag};
}

void EquipTipView::initValue() {
    showIcon(item());
    // Must come before showUpgrade, which replaces this title for a piece with a named upgrade.
    setText("titleText", item().name());
    setText("typeText", item().groupName());
    setText("limitText", util::Tools::convertStepLev(item().row().lev));

    const int slot = BagModel::getEquipPosByType(item().row().type).value_or(0);
    setVisible("tag", isWorn(slot));
    nested<CommonPower>("power").setNum(showBase() + showUpgrade(slot) + showStrength(slot) + showStones());
}

int64_t EquipTipView::showBase() {
    const std::string tier =
        item().row().tier() == 0 ? config::lang[TipsTexts::kNoTier] : BagModel::getQualityName(item().base_id);
    setText("levelText", tier);
    showBracket("value_level", tier);
    return showLine("value_level_text", item().row().attr);
}

// Rows are keyed by slot and level, so slot 3 at level 5 reads "3_5". Level 0 is looked up as
// well. A row may exist without attributes: the "not upgraded" text then shows, and the name is
// still applied from level 4 on.
int64_t EquipTipView::showUpgrade(int slot) {
    const int64_t level = getExtra(config::EXATTR_UPGRADE_LEV);
    const std::string key = fmt::format("{}_{}", slot, level);
    const auto* upgrade = config::EqmSmelterData.upgrade.find(key);
    setVisible("not_upgrade_text", !upgrade || upgrade->attr.empty());
    if (!upgrade) {
        engine::logInfo("config.EqmSmelterData.upgrade.{} is null", key);
        return 0;
    }
    if (level >= kFirstNamedUpgrade) {
        setText("titleText", fmt::format("{}·{}", upgrade->name, item().name()));
        showBracket("value_quantity", upgrade->name, level);
    }
    return showLine("value_quantity_text", upgrade->attr);
}

// The level picks the row and the slot picks the bonus within it; if either is absent, the block
// counts as not strengthened.
int64_t EquipTipView::showStrength(int slot) {
    const int64_t level = getExtra(config::EXATTR_STRENGTH_LEV);
    const auto* row = level > 0 ? config::EqmSmelterData.DATA1.find(level) : nullptr;
    const config::Attrs* bonus = row ? row->findBonus(slot) : nullptr;
    setVisible("not_strengthen_text", !bonus);
    if (!bonus) return 0;
    setText("value_strengthen", config::lang.format(TipsTexts::kStrengthLevel, level));
    return showLine("value_strengthen_text", *bonus);
}

int64_t EquipTipView::showStones() {
    int64_t power = 0;
    bool hasStone = false;
    for (int socket = 1; socket <= config::kSocketCount; ++socket) {
        // The sockets' attribute types are consecutive: socket 3 reads EXATTR_STONE_POS_1 + 2,
        // whose value is the gem's item id, and fills value_stone_3 and value_stone_text_3. Gaps
        // between filled sockets are fine.
        const config::ItemRow* gem = config::ItemData.DATA1.find(getExtra(config::EXATTR_STONE_POS_1 + socket - 1));
        if (!gem) continue;
        hasStone = true;
        showBracket(fmt::format("value_stone_{}", socket), gem->name, gem->color);
        power += showLine(fmt::format("value_stone_text_{}", socket), gem->attr);
    }
    setVisible("not_stone_text", !hasStone);
    return power;
}

// Just the first attribute in sorted order is displayed, but the returned power counts the whole
// set. With an empty set the widget keeps its text.
int64_t EquipTipView::showLine(std::string_view name, const config::Attrs& attrs) {
    const auto sorted = util::Tools::sortAttr(attrs);
    if (!sorted.empty()) util::Tools::showAttrLine(text(name), sorted.front().name, sorted.front().value);
    return util::Tools::calcPower(attrs);
}

void EquipTipView::showBracket(std::string_view name, std::string_view words, std::optional<int64_t> quality) {
    namespace ColorTools = util::ColorTools;
    if (!words.empty()) setText(name, fmt::format("[{}]", words));
    if (quality) text(name).setTextColor(ColorTools::ConvertHexToRGB(ColorTools::GetColorByQuantity(*quality)));
}

int64_t EquipTipView::getExtra(int type) const {
    int64_t value = 0;
    for (const proto::ItemAttr& attr : item().exattr) {
        // Zero does not overwrite an earlier value: 3, 0 gives 3, while 3, 0, 5 gives 5.
        if (attr.type == type && attr.value > 0) value = attr.value;
    }
    return value;
}

bool EquipTipView::isWorn(int slot) const {
    const EquipRecord* worn = BagCtrl::instance->getEquipByPos(slot);
    // An id of 0 marks no particular copy, so such an item is not taken for the worn one even if
    // the base ids agree.
    return worn && item().id != 0 && worn->id == item().id && worn->base_id == item().base_id;
}

}  // namespace game
